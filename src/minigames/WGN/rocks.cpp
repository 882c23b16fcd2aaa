#include "minigames/WGN/rocks.h"

namespace zomilo {
namespace {

constexpr Range kEntryHeight{5, 7};
constexpr float kAudibleBelow = 4;
constexpr float kBottom = -5;
constexpr float kSettleTime = 1;

// A rock close to an edge is moved up against it, so that the edge is no hiding place.
constexpr float kSnapFrom = 2.8f;
constexpr float kEdge = 3.5f;
constexpr float kLeastDistance = 3;

const SoundEffect kRockSound{Sound{"minigames/WGN/rock"}, {0.5f, 1}, {0.5f, 1}};

}  // namespace

void WGN_RockController::Update() {
    object().Move({0, -difficulty_.rockSpeed * Time::Delta()});
    if (object().Y() < kAudibleBelow && !soundPlayed) {
        kRockSound.PlayUnlessTransitioning(object().X());
        soundPlayed = true;
    }
    if (object().Y() >= kBottom) return;
    timer += Time::Delta();
    if (timer > kSettleTime) DoReset();
}

void WGN_RockController::DoReset() {
    timer = 0;
    soundPlayed = false;
    object().SetActive(false);
}

void WGN_RockSpawner::Start() {
    SetDifficultyParas();
    timer.MakeDue();
}

void WGN_RockSpawner::Update() {
    if (timer.Running(!rig_.player.hit && !Transitioning())) CreateRock(RandomInt(1, rig_.difficulty.max + 1));
}

void WGN_RockSpawner::CreateRock(int count) const {
    const float first = PlaceRock({-kEdge, kEdge});
    if (count == 2) PlaceRock(first <= 1 ? Range{first + kLeastDistance, 4} : Range{-4, first - kLeastDistance});
}

// Returns the x that it chose, even if no rock was free.
float WGN_RockSpawner::PlaceRock(Range across) const {
    const float y = Random(kEntryHeight);
    const float x = SnapToEdge(Random(across), kSnapFrom, kEdge);
    rig_.rocks.Place({x, y});
    return x;
}

void WGN_RockSpawner::ResetRocks() const {
    for (WGN_RockController* rock : rig_.rocks) rock->DoReset();
}

}  // namespace zomilo
