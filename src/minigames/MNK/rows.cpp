/*
 * Keeps the jungle supplied from the left: rows add an item one spacing beyond their leftmost,
 * lights come in at random, and both steer by lastItem, which CreateInitialBatch must set first.
 */
#include "minigames/MNK/rows.h"

namespace zomilo {
namespace {

constexpr Range kLightEntry{-7, -5};
constexpr Range kLightHeights{-4, 3};
constexpr float kLightRefillAt = -4.5f;

}  // namespace

void MNK_Row::CreateInitialBatch() {
    for (int i = 0; i < layout_.count; ++i) Append(layout_.first.x - float(i) * layout_.spacing);
}

void MNK_Row::Refill() {
    if (lastItem->X() >= layout_.refillAt) Append(lastItem->X() - layout_.spacing);
}

void MNK_Row::Append(float x) {
    if (const Object* item = items.Place({x, layout_.first.y})) lastItem = item;
}

void MNK_LightSpawner::CreateInitialBatch() {
    Scatter(10, {-4, 4});
    // Placed last, so that lastItem is a light still out to the left and Update waits for it.
    Scatter(1, kLightEntry);
}

void MNK_LightSpawner::Update() {
    if (lastItem->X() >= kLightRefillAt) Scatter(3, kLightEntry);
}

void MNK_LightSpawner::Scatter(int count, Range x) {
    for (int i = 0; i < count && lights.FirstFree(); ++i) lastItem = lights.Place({Random(x), Random(kLightHeights)});
}

}  // namespace zomilo
