#pragma once

#include "minigames/FRO/difficulty.h"

namespace zomilo {

// A rock only drifts down.
using FRO_RockController = Drifter;

// Sends rocks, and marbles between them, down the two lanes that a hop has to cross.
class FRO_RockSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 12;
    // Their speed over the river's.
    static constexpr float kPace = 2.5f;

    FRO_RockSpawner(const FRO_Difficulty& difficulty, Pool<FRO_RockController> pool)
        : difficulty_(difficulty), rocks(std::move(pool)) {}

    void SetDifficultyParas();
    void DeactivateAll() const { rocks.DeactivateAll(); }

  private:
    void Start() override { SetDifficultyParas(); }
    void Update() override;
    void DrawPeriod();
    void CreateBatch();
    void CreateMarble() const;

    const FRO_Difficulty& difficulty_;
    Pool<FRO_RockController> rocks;
    SpawnTimer timer;
    SpawnTimer marbleTimer;
    // Rocks in a row in each lane.
    int leftCombo = 0;
    int rightCombo = 0;
};

}  // namespace zomilo
