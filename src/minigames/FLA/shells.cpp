#include "minigames/FLA/shells.h"

namespace zomilo {
namespace {

constexpr int kLongestCombo = 3;
constexpr Range kEntry{-7, -6};
constexpr float kShellHeight = -3.125f;
constexpr float kMarbleHeight = -2.875f;
// The least way behind the last shell.
constexpr float kShellClearance = 3;
constexpr float kMarbleClearance = 1.5f;

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::right,
    .maxOut = 8,
    .shadowColor = Color::Grey(77),
    .shadowSide = RelocateShadow::Direction::up_left,
};

}  // namespace

void FLA_ShellSpawner::Update() {
    if (timer.Running(!rig_.player.hit && !Transitioning())) CreateBatch();
}

void FLA_ShellSpawner::CreateBatch() {
    if ((Chance(0.5f) || noMarbleCombo >= kLongestCombo) && marbleCombo < kLongestCombo) {
        SpawnMarble();
    } else {
        SpawnShell();
    }
}

void FLA_ShellSpawner::SpawnShell() {
    ++noMarbleCombo;
    marbleCombo = 0;
    ActivateItem({DrawPlace(kShellClearance), kShellHeight});
}

void FLA_ShellSpawner::SpawnMarble() {
    noMarbleCombo = 0;
    ++marbleCombo;
    kMarble.Place({DrawPlace(kMarbleClearance), kMarbleHeight}, rig_.difficulty.scroll_speed);
}

// A place too near the last shell is moved back, and the next batch then waits for two periods.
float FLA_ShellSpawner::DrawPlace(float clearance) {
    const float x = Random(kEntry);
    if (!lastShellTR || x <= lastShellTR->X() - clearance) return x;
    timer.timer -= timer.frequency;
    return lastShellTR->X() - clearance;
}

void FLA_ShellSpawner::ActivateItem(Vec2 pos) {
    const float r = Random(0, 1);
    const FLA_ShellController* shell = nullptr;
    if (r >= 0.66f) {
        shell = rig_.shells3.Place(pos);
    } else if (r >= 0.33f) {
        shell = rig_.shells2.Place(pos);
    }
    // The first two kinds stand in for any that has run out.
    if (!shell) shell = rig_.shells1.Place(pos);
    if (!shell) shell = rig_.shells2.Place(pos);
    if (shell) lastShellTR = &shell->object();
}

}  // namespace zomilo
