#pragma once

#include "minigames/SPR/difficulty.h"

namespace zomilo {

// Sends up marbles, on the right and on the left by turns.
class SPR_MarbleSpawner final : public Component {
  public:
    explicit SPR_MarbleSpawner(const SPR_Difficulty& difficulty) : difficulty_(difficulty) {}

    void SetDifficultyParas() { marbleTimer.frequency = difficulty_.marbleFrequency; }

  private:
    void Start() override;
    void Update() override { ManageMarblesCreation(); }
    void ManageMarblesCreation();

    const SPR_Difficulty& difficulty_;
    SpawnTimer marbleTimer;
    // The next one rises on the right.
    bool odd = true;
};

}  // namespace zomilo
