/*
 * Drops coconuts and marbles from a scrolling row of hanging coconuts. The spawner refills the row
 * each frame and, when its timer allows, makes two drops, each from the place of a hanging coconut
 * that FindHanging picks. Both kinds of drop record their x, which keeps the next ones away from
 * the same place. A dropped coconut then moves itself down until it leaves its bounds.
 */
#include "minigames/MNK/coconuts.h"

namespace zomilo {
namespace {

constexpr Bounds kCoconutBounds{.right = 5, .bottom = -5};
constexpr float kCoconutChance = 0.8f;

constexpr float dropMargin = 0.25f;
// Nothing is dropped while something falls in this stretch under it.
constexpr float kClearFrom = 4.5f;
constexpr float kClearLength = 2;

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::down, .maxOut = 8, .shadowColor = Color::Grey(38), .z = -1};
// The scroll carries a marble from between these into the monkey's reach.
constexpr float kLeftmostMarble = -5.5f;
constexpr float kRightmostMarble = 1;

}  // namespace

void MNK_CoconutController::Update() {
    // This also takes away hanging coconuts that scroll out on the right. Disabling clears fall,
    // so a reused coconut hangs again.
    if (kCoconutBounds.Outside(object().Position())) object().SetActive(false);
    if (fall) object().Move({0, -difficulty_.fall_speed * Time::Delta()});
}

void MNK_CoconutSpawner::Start() {
    row.CreateInitialBatch();
    SetDifficultyParas();
}

void MNK_CoconutSpawner::Update() {
    if (player_.hit || Transitioning()) return;
    row.Refill();
    if (!timer.Resting()) return;
    Drop();
    Drop();
}

void MNK_CoconutSpawner::Drop() {
    // With a limit of 5, the drop after five coconuts has to be a marble.
    if (Chance(kCoconutChance) && dropsSinceMarble < difficulty_.maxCoconutsWithoutMarble) {
        DropCoconut();
    } else {
        DropMarble();
    }
}

void MNK_CoconutSpawner::DropCoconut() {
    MNK_CoconutController* coconut = FindHanging();
    if (!coconut) return;
    ++dropsSinceMarble;
    coconut->fall = true;
    lastDrop2 = std::exchange(lastDrop1, coconut->object().X());
    // The new coconut hangs where the dropped one did, so the row shows no gap.
    ReplaceCoconut(lastDrop1);
}

void MNK_CoconutSpawner::DropMarble() {
    const MNK_CoconutController* coconut = FindHanging(kLeftmostMarble, kRightmostMarble);
    // The count stays as it is, so a marble that was due is tried again at the next drop.
    if (!coconut) return;
    dropsSinceMarble = 0;
    lastDrop2 = std::exchange(lastDrop1, coconut->object().X());
    kMarble.Place({lastDrop1, kLayout.first.y}, difficulty_.fall_speed);
}

MNK_CoconutController* MNK_CoconutSpawner::FindHanging(float left, float right) const {
    // The search wraps round and looks at each entry once: from 18 in a pool of 20 it goes on to
    // 19, 0 and 1.
    const auto start = size_t(RandomInt(0, kLayout.pooledAmount));
    for (size_t tries = 0; tries < row.items.size(); ++tries) {
        const Object& item = row.items[(start + tries) % row.items.size()];
        auto& coconut = item.Get<MNK_CoconutController>();
        const float x = item.X();
        if (item.Active() && !coconut.fall && x > left && x < right && CheckDropMargin(x)) return &coconut;
    }
    return nullptr;
}

bool MNK_CoconutSpawner::CheckDropMargin(float x) const {
    // A replacement hangs exactly at lastDrop1, so without this test the second drop of a pair
    // could follow the first down the same line.
    if (std::abs(x - lastDrop1) < dropMargin || std::abs(x - lastDrop2) < dropMargin) return false;
    return !Raycast({x, kClearFrom}, {0, -1}, kClearLength);
}

}  // namespace zomilo
