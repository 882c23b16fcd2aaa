/*
 * Builds the logo as a tree of logo, cloud, word and letters, and moves it with one looping clip
 * on the root. SpawnLetter places a letter and adds its tracks to the shared list, which SpawnLogo
 * has begun with the cloud's drift. As descendants of the cloud, the letters ride along with it
 * while they hop.
 */
#include "shell/logo.h"

#include "engine/runtime.h"

namespace zomilo {
namespace {

const Sheet kArt{"shell/logo"};
const Sheet kMenuArt{"shell/menu"};

constexpr float kLogoScale = 0.9f;
constexpr float kWordScale = 0.95f;

struct Letter {
    const char* symbol;
    // In drawing units from the middle of the word, as in the sheet's "logo".
    Vec2 foot;
    // Its place in the wave.
    int turn;
    // The face that it pulls in the air, if it has one.
    const char* hopping = nullptr;
};

// The turns go from left to right by x, not by the order of this table. The star has the x and the
// turn of "i", so the two hop together.
const Letter kLetters[] = {
    {"z", {-48, -16}, 0},
    {"m", {-1.5f, -16}, 2},
    {"i", {17.5f, -16}, 3},
    {"l", {28, -16}, 4},
    {"sunny", {-27, -16}, 1, "sunny-blink"},
    {"sky", {46, -16}, 5, "sky-blink"},
    {"star", {17.5f, 12.5f}, 3},
};
constexpr float kDrawingUnit = 1.0f / 16;

// Seconds, and the height of a hop.
constexpr float kWaveTime = 3.2f;
constexpr float kFirstHop = 0.5f;
constexpr float kHopStagger = 0.09f;
constexpr float kCrouchTime = 0.1f;
constexpr float kAirTime = 0.36f;
constexpr float kSettleTime = 0.3f;
constexpr float kHopHeight = 0.34f;

void SpawnLetter(Object& word, const Letter& letter, int order, std::vector<Track>& tracks) {
    // The foot of "z", (-48, -16), becomes (-3, -1).
    const Vec2 foot = letter.foot * kDrawingUnit;
    const Sprite resting = kArt[letter.symbol];
    SpriteRenderer& picture = SpawnSprite(word, {.sprite = resting, .order = order, .shadow = DropShadow{}}, foot);

    // The last turn, 5, takes off at 0.5 + 0.45 = 0.95, lands at 1.31 and has settled at 1.61. The
    // whole wave must fit into kWaveTime, since the clip starts over then.
    const float up = kFirstHop + kHopStagger * float(letter.turn);
    const float top = up + kAirTime / 2;
    const float down = up + kAirTime;
    tracks.push_back(
        track::Y(picture.object(), {{up, foot.y}, {top, foot.y + kHopHeight, Ease::out}, {down, foot.y, Ease::in}}));
    tracks.push_back(track::Scale(picture.object(), {{up - kCrouchTime, {1, 1}},
                                                     {up, {1.1f, 0.85f}, Ease::out},
                                                     {top, {0.95f, 1.08f}, Ease::out},
                                                     {down, {1, 1}},
                                                     {down + 0.05f, {1.1f, 0.86f}, Ease::out},
                                                     {down + kSettleTime, {1, 1}, Ease::outBack}}));
    if (letter.hopping) {
        tracks.push_back(
            track::Frames(picture, {{0, resting}, {up, kArt[letter.hopping]}, {down + kSettleTime, resting}}));
    }
}

}  // namespace

Object& SpawnLogo(Object& parent, Vec2 position, int order) {
    Object& logo = parent.Spawn({.name = "Logo", .position = position});
    Object& cloud = logo.Spawn({.name = "Cloud", .scale = {kLogoScale, kLogoScale}});
    cloud.Add<SpriteRenderer>({.sprite = kMenuArt["cloud"], .order = order, .shadow = DropShadow{}});
    Object& word = cloud.Spawn({.name = "Word", .scale = {kWordScale, kWordScale}});

    // The drift ends at the height where it began, so the loop does not jump. It moves the cloud
    // and not the logo, whose position belongs to the caller.
    std::vector<Track> tracks{
        track::Y(cloud, {{0, -0.04f}, {kWaveTime / 2, 0.04f, Ease::inOut}, {kWaveTime, -0.04f, Ease::inOut}})};
    for (const Letter& letter : kLetters) SpawnLetter(word, letter, order, tracks);
    AddClip(logo, {.length = kWaveTime, .loop = true, .tracks = std::move(tracks)});
    return logo;
}

}  // namespace zomilo
