#pragma once

#include "minigames/BAL/difficulty.h"

namespace zomilo {

// Sends marbles from the left, each at a pace of its own.
class BAL_MarbleSpawner final : public Component {
  public:
    BAL_MarbleSpawner(const BAL_Difficulty& difficulty, const PlayerController& player)
        : difficulty_(difficulty), player_(player) {}

    void SetDifficultyParas() { marbleTimer.frequency = difficulty_.marbleFrequency; }

    SpawnTimer marbleTimer;

  private:
    void Start() override { SetDifficultyParas(); }
    void Update() override { ManageMarblesCreation(); }
    void ManageMarblesCreation();

    const BAL_Difficulty& difficulty_;
    const PlayerController& player_;
};

}  // namespace zomilo
