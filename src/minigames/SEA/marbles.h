#pragma once

#include "minigames/SEA/difficulty.h"

namespace zomilo {

// Sends marbles up, on the left and on the right in turn.
class SEA_MarbleSpawner final : public Component {
  public:
    SEA_MarbleSpawner(const SEA_Difficulty& difficulty, const PlayerController& player)
        : difficulty_(difficulty), player_(player) {}

    void SetDifficultyParas();
    void RandomizeOdd() { odd = !Chance(0.5f); }

  private:
    void Start() override { SetDifficultyParas(); }
    void Update() override { ManageMarblesCreation(); }
    void ManageMarblesCreation();

    const SEA_Difficulty& difficulty_;
    const PlayerController& player_;
    SpawnTimer marbleTimer;
    float marbleSpeed = 0;
    // The next one comes on the right.
    bool odd = true;
};

}  // namespace zomilo
