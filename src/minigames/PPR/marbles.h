#pragma once

#include "minigames/PPR/difficulty.h"

namespace zomilo {

// Sends marbles from the right, in a lower and a higher band by turns.
class PPR_MarbleSpawner final : public Component {
  public:
    explicit PPR_MarbleSpawner(const PPR_Difficulty& difficulty) : difficulty_(difficulty) {}

    void SetDifficultyParas() { marbleTimer.frequency = difficulty_.marble_frequency; }

  private:
    void Start() override;
    void Update() override;

    const PPR_Difficulty& difficulty_;
    SpawnTimer marbleTimer;
    // The next one takes the lower band.
    bool odd = true;
};

}  // namespace zomilo
