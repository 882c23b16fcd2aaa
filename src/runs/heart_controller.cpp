/*
 * Builds the breaking heart as one animator with a hidden state and a break clip, and lets other
 * code start or cancel it. The constructor spawns the pieces under one figure object, and the
 * clip's tracks switch, move and fade them, so there is no per-frame code here. ShowBreak plays
 * the clip directly, while CancelAnimation leaves it by a trigger. Both keep `animationRunning` in
 * step, and the clip's last event clears it too. Awake publishes the component as
 * `heartController`, through which the minigames controller reaches it.
 */
#include "runs/heart_controller.h"

#include "runs/run_art.h"
#include "shell/global_audio.h"

namespace zomilo {
namespace {

const Sound heartBreak{"runs/heart-break"};

// From the heart's middle to its tip, on which its sprites pivot.
constexpr Vec2 kTip{0, -0.8f};

// Seconds. It is gone well before the minigame resets.
constexpr float kPopped = 0.16f;
// At this moment the whole heart goes off, the halves and shards come on, and the sound plays, so
// the tracks and the event must share it.
constexpr float kCracked = 0.36f;
constexpr float kParted = 0.56f;
constexpr float kGone = 1.0f;

Object& SpawnPiece(Object& figure, std::string_view symbol) {
    return SpawnSprite(figure, {.sprite = kRunArt[symbol], .order = kHeartOrder, .shadow = DropShadow{.behind = 1}},
                       kTip)
        .object();
}

// `side` is -1 for the left half and 1 for the right.
void AddHalf(std::vector<Track>& tracks, Object& half, float side) {
    // With `side` -1 the half turns to 16 and then 42 degrees and slides to x -0.3; with 1 it
    // mirrors that. Both fall from y -0.8 to -1.7.
    tracks.insert(
        tracks.end(),
        {
            track::Active(half, {{0, false}, {kCracked, true}}),
            track::Rotation(half, {{kCracked, 0}, {kParted, side * -16, Ease::outBack}, {kGone, side * -42, Ease::in}}),
            track::X(half, {{kCracked, 0}, {kParted, side * 0.08f, Ease::out}, {kGone, side * 0.3f}}),
            track::Y(half, {{kParted, kTip.y}, {kGone, kTip.y - 0.9f, Ease::in}}),
        });
}

Object& SpawnShards(Object& figure) {
    // It stays inactive until the break clip switches it on at kCracked.
    Object& shards = figure.Spawn({.name = "Shards", .z = -1, .active = false});
    shards.Add<ParticleSystem>({
        .sprites = {kRunArt["heart-shard"]},
        .burst = 7,
        .area = {0.1f, 0.9f},
        .direction = {30, 150},
        .speed = {2, 4},
        .lifetime = {0.4f, 0.6f},
        .size = {0.6f, 1},
        .rotation = {0, 360},
        .spin = {-500, 500},
        .gravity = 1,
        .order = kHeartOrder,
    });
    return shards;
}

}  // namespace

HeartController::HeartController() : animator_(object().Add<Animator>()) {
    // The figure is a child so that the tracks can switch it off while this object, which carries
    // the animator, stays active.
    Object& figure = object().Spawn({.name = "Figure", .active = false});
    animator_.Define({
        .states = {{.name = "hidden", .tracks = {track::Active(figure, {{0, false}})}}, BuildBreak(figure)},
        .transitions = {{.to = "hidden", .trigger = "cancel"}},
    });
}

// It pops up, trembles, and falls apart.
Animator::State HeartController::BuildBreak(Object& figure) {
    Object& whole = SpawnPiece(figure, "heart");
    std::vector<Track> tracks{
        track::Active(figure, {{0, true}}),
        track::Scale(figure, {{0, {0.2f, 0.2f}},
                              {kPopped, {1, 1}, Ease::outBack},
                              {kCracked - 0.03f, {0.92f, 1.06f}},
                              {kCracked + 0.03f, {1.14f, 0.92f}},
                              {kParted, {1, 1}, Ease::out}}),
        track::Opacity(figure, {{0.75f, 1}, {kGone, 0}}),
        track::Active(whole, {{0, true}, {kCracked, false}}),
        track::Rotation(whole, {{kPopped, 0}, {0.2f, 4}, {0.24f, -5}, {0.28f, 5}, {0.32f, -4}, {kCracked, 0}}),
        track::Active(SpawnShards(figure), {{0, false}, {kCracked, true}}),
    };
    AddHalf(tracks, SpawnPiece(figure, "heart-left"), -1);
    AddHalf(tracks, SpawnPiece(figure, "heart-right"), 1);
    return {
        .name = "break",
        .length = kGone,
        .next = "hidden",
        .tracks = std::move(tracks),
        .events = {{kCracked, [this] { PlayHeartBreak(); }}, {kGone, [this] { End(); }}},
    };
}

void HeartController::Awake() { heartController = this; }

void HeartController::ShowBreak() {
    animationRunning = true;
    // CancelAnimation may have set this trigger just before, as at the end of a survival run. Left
    // set, it would send the new clip straight back to hidden.
    animator_.ResetTrigger("cancel");
    animator_.Play("break");
}

void HeartController::CancelAnimation() {
    // Cleared here because a cancelled clip may be left before its End event at one second.
    animationRunning = false;
    animator_.SetTrigger("cancel");
}

void HeartController::PlayHeartBreak() const { globalAudio->Play(heartBreak, 1, 1, 0); }

}  // namespace zomilo
