#pragma once

#include "minigames/MNK/rows.h"

namespace zomilo {

// A coconut hangs above the canopy until it is dropped.
class MNK_CoconutController final : public Component {
  public:
    explicit MNK_CoconutController(const MNK_Difficulty& difficulty) : difficulty_(difficulty) {}

    bool fall = false;

  private:
    void OnDisable() override { fall = false; }
    void Update() override;

    const MNK_Difficulty& difficulty_;
};

// Keeps up the row of coconuts, and drops coconuts and marbles from its places, two at a time.
class MNK_CoconutSpawner final : public Component {
  public:
    static constexpr MNK_Row::Layout kLayout{
        .pooledAmount = 20, .first = {3.75f, 5}, .count = 9, .spacing = 1.25f, .refillAt = -6};

    // Each of the coconuts has a MNK_CoconutController.
    MNK_CoconutSpawner(const MNK_Difficulty& difficulty, const PlayerController& player, Pool<Object> coconuts)
        : row(kLayout, std::move(coconuts)), difficulty_(difficulty), player_(player) {}

    void SetDifficultyParas() { timer.frequency = difficulty_.frequency; }
    void ReplaceCoconut(float posX) const { row.items.Place({posX, kLayout.first.y}); }

    MNK_Row row;

  private:
    void Start() override;
    void Update() override;
    void Drop();
    void DropCoconut();
    void DropMarble();
    // From a random entry of the pool on, the first that hangs strictly between the two x, and over a free way down.
    MNK_CoconutController* FindHanging(float left = -kEndlessRay, float right = kEndlessRay) const;
    bool CheckDropMargin(float x) const;

    const MNK_Difficulty& difficulty_;
    const PlayerController& player_;
    SpawnTimer timer;
    int dropsSinceMarble = 0;
    // The x of the last drop and of the one before, as they were then.
    float lastDrop1 = 0;
    float lastDrop2 = 0;
};

}  // namespace zomilo
