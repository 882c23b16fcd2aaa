/*
 * Builds the pieces that the menus' screens share: titles, captions, pictures, labels, backgrounds
 * and ornaments. Pictures go through SpawnPicture, which gives them their shadow, and movement
 * comes from clips added to the moving object itself. Sway and wave loop, while a Pop is played on
 * demand; Caption plays its own when its words change.
 */
#include "menus/common/furniture.h"

#include "shell/digit_row.h"
#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

constexpr Vec2 kTitlePosition{0, 3.15f};
constexpr float kTitleDiscScale = 0.47f;
// The disc and the gap behind it.
constexpr float kTitleDiscRoom = 1.5f;
constexpr float kTitleWordScale = 0.6f;
constexpr float kTitleWordRoom = 4.4f;
constexpr float kTitleSway = 7;

constexpr float kCaptionTextSize = 0.44f;
constexpr int kSparkleOrder = 5;

// Seconds.
constexpr float kPopTime = 0.22f;
constexpr float kSwayTime = 2.4f;
constexpr float kWaveTime = 3;
constexpr float kWaveLag = 0.07f;

// A letter's height in the wave that runs through a name.
const Curve<float> kHop{{0.6f, 0}, {0.75f, 0.22f, Ease::out}, {0.9f, 0, Ease::in}};

// Each letter reads the curve 0.07 seconds behind the one before it. The tenth hops from 1.23 to
// 1.53 seconds, so a name of that length is at rest again before the 3-second loop starts over.
// SetLocalY replaces a letter's height, so the letters have to stand at 0.
void AddWave(Object& word) {
    const Track wave = [&word](float time) {
        for (const auto& letter : word.Children()) {
            letter->SetLocalY(kHop.Evaluate(time));
            time -= kWaveLag;
        }
    };
    AddClip(word, {.length = kWaveTime, .loop = true, .tracks = {wave}});
}

}  // namespace

SpriteRenderer& SpawnTitle(Object& parent, std::string_view name, Sprite overlay, Color color) {
    Object& ribbon = SpawnPicture(parent, kMenuBoards["ribbon"], kTitlePosition).object();
    // The disc and the name are centred together.
    const float fullWidth = float(name.size()) * kGlyphWidth;
    // Up to about 7.3 units of full width a name keeps the scale 0.6; one of 8.8 units shrinks to
    // 0.5 and fills 4.4.
    const float scale = std::min(kTitleWordScale, kTitleWordRoom / fullWidth);
    // With w for the scaled name, disc room and name are 1.5 + w wide together. That puts the
    // name's middle at 0.75 and the disc's at -w/2: for w = 4.4 the whole spans -2.95 to 2.95.
    AddWave(SpawnWord(ribbon, name, {.position = {kTitleDiscRoom / 2, 0.02f}, .scale = scale, .shadow = {}}));

    SpriteRenderer& disc = SpawnPicture(ribbon, kShellIcons["disc"], {-fullWidth * scale / 2, 0}, kTitleDiscScale);
    disc.color = color;
    AddSway(disc.object(), kTitleSway);
    return SpawnSprite(disc.object(), {.sprite = std::move(overlay)});
}

// The full size is read once, here, so an object needs its final scale before it gets a Pop.
Pop::Pop(Object& object, float from)
    : animator_(AddClip(object, {.name = "pop",
                                 .length = kPopTime,
                                 .tracks = {track::Size(object, {{0, from * object.Scale().x},
                                                                 {kPopTime, object.Scale().x, Ease::outBack}})}})) {}

void Pop::Play() const { animator_.Play("pop"); }

Caption::Caption(Object& parent, float y)
    : plate_(SpawnPicture(parent, kMenuBoards["caption"], {0, y}).object()),
      label_(SpawnText(plate_, {.size = kCaptionTextSize})),
      pop_(plate_) {}

void Caption::Show(std::string_view text) {
    plate_.SetActive(true);
    // The same words again bring the plate back without a spring, as Hide leaves the text in
    // place.
    if (std::exchange(label_.text, text) != text) pop_.Play();
}

SpriteRenderer& SpawnPicture(Object& parent, Sprite sprite, Vec2 position, float scale) {
    SpriteRenderer& picture = SpawnSprite(parent, {.sprite = std::move(sprite), .shadow = DropShadow{}}, position);
    picture.object().SetScale(scale);
    return picture;
}

TextLabel& SpawnText(Object& parent, TextLabel::Def def, Vec2 position) {
    return parent.Spawn({.name = "Text", .position = position}).Add<TextLabel>(std::move(def));
}

void SpawnBackground(Object& parent, Color color) {
    parent.Spawn({.name = "Background"})
        .Add<Fill>({.size = Vec2(kFieldSize), .color = color, .order = kMenuPatternOrder - 1});
}

void AddSway(Object& object, float degrees) {
    // It ends at the angle it began with, so the loop has no jump. Negative degrees start the lean
    // on the other side.
    const Track sway = track::Rotation(
        object, {{0, -degrees}, {kSwayTime / 2, degrees, Ease::inOut}, {kSwayTime, -degrees, Ease::inOut}});
    AddClip(object, {.length = kSwayTime, .loop = true, .tracks = {sway}});
}

ParticleSystem& SpawnSparkles(Object& parent, Vec2 position, Vec2 area, float rate) {
    // A burst is 26 fast stars that wait for the caller's Play; a steady rate gives slow ones that
    // start when enabled.
    const bool burst = rate == 0;
    return parent.Spawn({.name = "Sparkles", .position = position})
        .Add<ParticleSystem>({
            .sprites = {kMenuBoards["sparkle"]},
            .rate = rate,
            .burst = burst ? 26 : 0,
            .area = area,
            .speed = burst ? Range{1.5f, 5} : Range{0, 0.2f},
            .lifetime = {0.6f, 1.1f},
            .size = {0.5f, 1.1f},
            .spin = {-90, 90},
            .color2 = tone::kYellow,
            .sizeOverLife = {{0, 0}, {0.25f, 1, Ease::out}, {1, 0, Ease::in}},
            .drag = 2.5f,
            .playOnEnable = !burst,
            .order = kSparkleOrder,
        });
}

Object& SpawnMedal(Object& parent, Vec2 position, float scale) {
    Object& medal = SpawnPicture(parent, kMenuBoards["medal"], position, scale).object();
    AddSway(medal, 10);
    SpawnSparkles(medal, {}, {1.4f, 1.4f}, 2);
    return medal;
}

}  // namespace zomilo
