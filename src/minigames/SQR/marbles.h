#pragma once

#include "minigames/SQR/difficulty.h"

namespace zomilo {

// Sends marbles up the left and the right half in turn.
class SQR_MarbleSpawner final : public Component {
  public:
    explicit SQR_MarbleSpawner(const SQR_Difficulty& difficulty) : difficulty_(difficulty) {}

    void SetDifficultyParas() { marbleTimer.frequency = difficulty_.marble_frequency; }

  private:
    void Start() override;
    void Update() override { ManageMarblesCreation(); }
    void ManageMarblesCreation();

    const SQR_Difficulty& difficulty_;
    SpawnTimer marbleTimer;
    // The next one rises on the left.
    bool odd = true;
};

}  // namespace zomilo
