#include "minigames/SEA/bubbles.h"

namespace zomilo {
namespace {

constexpr Vec2 kStartBubble{0, -3};
constexpr Range kEntryDepth{-7, -6};
constexpr float kSurface = 5;

// Bubbles come up to this far from the middle, on a grid.
constexpr float kReach = 3.5f;
constexpr float kGrid = 1.0f / 16;
// One that would come closer than this to the last is nudged to the right.
constexpr float kLeastGap = 1;
constexpr float kNudge = 0.5f;

}  // namespace

void SEA_BubbleController::Update() {
    if (object().Y() > kSurface) {
        object().SetActive(false);
        SetDifficultyParas();
    }
    rig_.rb.velocity = {0, speed};
}

void SEA_BubbleController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag == Tag::player) rig_.animator.Play("bounce");
}

void SEA_BubbleSpawner::SetDifficultyParas() {
    timer.frequency = rig_.difficulty.bubbleFrequency;
    timer.MakeDue();
}

void SEA_BubbleSpawner::CreateInitialBatch() {
    pos = kStartBubble;
    rig_.bubbles.Place(pos);
}

void SEA_BubbleSpawner::Start() {
    SetDifficultyParas();
    CreateInitialBatch();
}

void SEA_BubbleSpawner::Update() {
    if (rig_.player.hit || Transitioning() || !timer.Running()) return;
    CreateBatch();
    CreateBatch();
}

void SEA_BubbleSpawner::CreateBatch() {
    float x = float(RandomInt(0, int(kReach / kGrid) + 1)) * kGrid;
    if (Chance(0.5f)) x = -x;
    while (std::abs(x - pos.x) < kLeastGap) x += kNudge;
    pos = {WrapAround(x, kReach), Random(kEntryDepth)};
    rig_.bubbles.Place(pos);
}

}  // namespace zomilo
