#pragma once

#include "minigames/SQD/difficulty.h"

namespace zomilo {

// Sends the marbles, which drift in with the urchins.
class SQD_Controller final : public Component {
  public:
    explicit SQD_Controller(const SQD_Difficulty& difficulty) : difficulty_(difficulty) {}

    void SetDifficultyParas() { marbleTimer = {.frequency = difficulty_.marble_frequency}; }

  private:
    void Start() override { SetDifficultyParas(); }
    void Update() override { ManageMarblesCreation(); }
    void ManageMarblesCreation();

    const SQD_Difficulty& difficulty_;
    SpawnTimer marbleTimer;
};

}  // namespace zomilo
