#pragma once

#include "minigames/MNK/difficulty.h"

namespace zomilo {

// Things at even distances that the scroll carries off to the right, and to which more are added on the left.
class MNK_Row {
  public:
    struct Layout {
        int pooledAmount;
        // The row of a start, from its right end.
        Vec2 first;
        int count;
        float spacing;
        // Another is added once the leftmost has come this far.
        float refillAt;
    };

    MNK_Row(Layout layout, Pool<Object> pool) : items(std::move(pool)), layout_(layout) {}

    void CreateInitialBatch();
    void Refill();

    Pool<Object> items;

  private:
    void Append(float x);

    Layout layout_;
    // The leftmost.
    const Object* lastItem = nullptr;
};

// Keeps up a row of scenery.
class MNK_RowSpawner final : public Component {
  public:
    explicit MNK_RowSpawner(MNK_Row scenery) : row(std::move(scenery)) {}

    MNK_Row row;

  private:
    void Start() override { row.CreateInitialBatch(); }
    void Update() override { row.Refill(); }
};

using MNK_VineSpawner = MNK_RowSpawner;
using MNK_Leaf1Spawner = MNK_RowSpawner;
using MNK_Leaf2Spawner = MNK_RowSpawner;

inline constexpr float kMNK_CanopyHeight = 4;
inline constexpr MNK_Row::Layout kMNK_Vines{
    .pooledAmount = 9, .first = {4.375f, 0}, .count = 8, .spacing = 1.25f, .refillAt = -3.75f};
inline constexpr MNK_Row::Layout kMNK_Leaves1{
    .pooledAmount = 12, .first = {5, kMNK_CanopyHeight}, .count = 11, .spacing = 1, .refillAt = -4};
inline constexpr MNK_Row::Layout kMNK_Leaves2{
    .pooledAmount = 12, .first = {4.5f, kMNK_CanopyHeight}, .count = 10, .spacing = 1, .refillAt = -4};

// Scatters specks of sunlight.
class MNK_LightSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 12;

    explicit MNK_LightSpawner(Pool<Object> pool) : lights(std::move(pool)) {}

    void CreateInitialBatch();

    Pool<Object> lights;

  private:
    void Start() override { CreateInitialBatch(); }
    void Update() override;
    void Scatter(int count, Range x);

    const Object* lastItem = nullptr;
};

// The scroll moves them; they only leave.
using MNK_VineController = Drifter;
using MNK_LeafController = Drifter;
using MNK_LightController = Drifter;

}  // namespace zomilo
