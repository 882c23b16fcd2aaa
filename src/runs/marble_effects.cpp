/*
 * Builds the two effects of a catch, a ring with sparks and a floating number. The burst runs on
 * activation and switches its own object off by a timer, which MarbleCreator zeroes when it hands
 * the burst out. The number's animator has one clip for each count of digits from one to three.
 * UpdateNumbers first puts the digits into their places and then triggers the clip that fits their
 * count.
 */
#include "runs/marble_effects.h"

#include "core/global_control.h"
#include "runs/run_art.h"

namespace zomilo {
namespace {

const Sheet kGlyphs{"shell/glyphs"};

// Longer than the ring's 0.25 seconds and the longest spark's 0.45, so that neither is cut short.
constexpr float kBurstSeconds = 0.5f;
constexpr float kRingSeconds = 0.25f;

// Of a floating number: its digits against the glyphs' own size, their distance before that, and its rise in units.
constexpr float kDigitSize = 0.42f;
// At full size the digits therefore stand 0.8 times 0.42, or about 0.34 units, apart.
constexpr float kDigitSpacing = 0.8f;
constexpr float kRise = 0.8f;
constexpr float kFloatSeconds = 0.7f;

// Names both the clip and its trigger.
std::string ShowName(size_t digits) { return fmt::format("show{}", digits); }

}  // namespace

MarbleParticlesController::MarbleParticlesController() {
    Object& ring = SpawnSprite(object(), {.sprite = kRunArt["burst-ring"], .order = kBurstOrder}).object();
    AddClip(object(), {.length = kRingSeconds,
                       .tracks = {track::Size(ring, {{0, 0.4f}, {kRingSeconds, 1, Ease::out}}),
                                  track::Opacity(ring, {{0, 1}, {kRingSeconds, 0, Ease::in}})}});
    object().Add<ParticleSystem>({
        .sprites = {kRunArt["burst-spark"]},
        .burst = 8,
        .speed = {3.5f, 5.5f},
        .lifetime = {0.3f, 0.45f},
        .size = {0.6f, 1},
        .spin = {-240, 240},
        .color = kWhite,
        .color2 = Color::Hex(0xffcf2e),
        .sizeOverLife = {{0, 1}, {1, 0, Ease::in}},
        .drag = 5,
        .order = kBurstOrder,
    });
}

void MarbleParticlesController::Update() {
    // Tested before the frame's time is added, so the object goes off in the frame after the one
    // that passes half a second.
    if (timer > kBurstSeconds) object().SetActive(false);
    timer += Time::Delta();
}

MarbleNumbersController::MarbleNumbersController()
    : numberSprites(kGlyphs.Frames("digit", 10)), anim(object().Add<Animator>()) {
    Object& row = object().Spawn({.name = "Digits", .active = false});
    // BuildFloat reads these pointers, so all three places must be filled before the first clip is
    // built.
    for (SpriteRenderer*& place : numbers) place = &SpawnSprite(row, {.order = kMarbleNumberOrder});

    Animator::Def def{.states = {{.name = "hidden", .tracks = {track::Active(row, {{0, false}})}}}};
    for (size_t digits = 1; digits <= numbers.size(); ++digits) {
        def.states.push_back(BuildFloat(row, digits));
        // State and trigger share a name, which lets UpdateNumbers pick the clip from the number
        // of digits alone.
        def.transitions.push_back({.to = ShowName(digits), .trigger = ShowName(digits)});
    }
    anim.Define(std::move(def));
}

Animator::State MarbleNumbersController::BuildFloat(Object& row, size_t digits) const {
    std::vector<Track> tracks{
        track::Active(row, {{0, true}}),
        track::Y(row, {{0, 0.1f}, {kFloatSeconds, kRise, Ease::out}}),
        track::Size(row, {{0, kDigitSize / 3}, {0.15f, kDigitSize, Ease::outBack}}),
        track::Opacity(row, {{0.5f, 1}, {kFloatSeconds, 0}}),
    };
    for (size_t place = 0; place < numbers.size(); ++place) {
        Object& digit = numbers[place]->object();
        tracks.push_back(track::Active(digit, {{0, place < digits}}));
        // Centres the digits in use: one sits at 0, two at -0.4 and 0.4, three at -0.8, 0 and 0.8.
        // Places past the count get a position too but stay inactive.
        tracks.push_back(track::X(digit, {{0, (float(place) - float(digits - 1) / 2) * kDigitSpacing}}));
    }
    return {.name = ShowName(digits), .length = kFloatSeconds, .next = "hidden", .tracks = std::move(tracks)};
}

void MarbleNumbersController::UpdateNumbers() {
    const bool stocking = globalControl->mode == Mode::normal || globalControl->mode == Mode::endless;
    const std::string text = std::to_string(stocking ? globalControl->marbles : globalControl->alternateMarbles);
    // A count of 1000 would need a fourth place, so it changes no digit and sets no trigger.
    if (text.size() > numbers.size()) return;

    for (size_t place = 0; place < text.size(); ++place) {
        // For 47, places 0 and 1 get frames 4 and 7, and `show2` is triggered.
        numbers[place]->sprite = numberSprites.at(size_t(text[place] - '0'));
    }
    anim.SetTrigger(ShowName(text.size()));
}

}  // namespace zomilo
