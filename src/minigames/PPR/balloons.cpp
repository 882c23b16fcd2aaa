/*
 * Drifts balloons left and slowly upward past the plane, and releases them in batches of one or
 * two from beyond the middle, each coloured anew as it leaves the pool.
 */
#include "minigames/PPR/balloons.h"

#include "minigames/PPR/spacing.h"

namespace zomilo {
namespace {

constexpr std::array<Color, 4> colors{{{255, 224, 46}, {255, 71, 71}, {71, 112, 255}, {255, 78, 173}}};

constexpr float kExit = -5;
// Left of this it may be beside the plane.
constexpr float kNearPlayer = -1.5f;
// For each unit to the left.
constexpr float kRise = 1.0f / 6;

}  // namespace

void PPR_BalloonController::Update() {
    if (object().X() < kExit) object().SetActive(false);
    const float step = difficulty_.balloon_speed * Time::Delta();
    object().Move({-step, step * kRise});
    if (object().X() < kNearPlayer) AvoidPlayer(step);
}

void PPR_BalloonController::AvoidPlayer(float step) {
    const Vec2 raycastOrigin = object().Position();
    // The ray climbs the balloon's full height from its bottom. If it meets the player's tip, the
    // balloon moves away from that object's middle by as much as it has just drifted left.
    const auto met = Raycast(raycastOrigin - Vec2{0, kHeight / 2}, {0, 1}, kHeight, layerMask);
    if (met && met->object->tag == Tag::player) object().Move({0, raycastOrigin.y > met->object->Y() ? step : -step});
}

void PPR_BalloonSpawner::Start() {
    // This replaces the whole timer, so making it due has to come after.
    SetDifficultyParas();
    timer.MakeDue();
}

void PPR_BalloonSpawner::Update() {
    if (timer.Running(!rig_.player.hit && !Transitioning())) CreateBatch();
}

void PPR_BalloonSpawner::CreateBatch() const {
    const Vec2 first{Random(5, 8), Random(-6, 3.5f)};
    ActivateBalloon(first);
    if (rig_.difficulty.balloon_max < 2) return;
    // With the first at 1, a draw of 2 is too near and becomes -2.
    const float y = PPR_HeightApartFrom(first.y, Random(-5, 3.5f));
    ActivateBalloon({Random(5, 9), y});
}

void PPR_BalloonSpawner::ActivateBalloon(Vec2 position) const {
    if (PPR_BalloonController* balloon = rig_.balloons.Place(position)) balloon->sr.color = RandomOf(colors);
}

}  // namespace zomilo
