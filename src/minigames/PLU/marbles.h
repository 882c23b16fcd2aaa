#pragma once

#include "minigames/PLU/difficulty.h"

namespace zomilo {

// Sends up a column of marbles that zigzags across the gorge.
class PLU_MarbleSpawner final : public Component {
  public:
    PLU_MarbleSpawner(const PLU_Difficulty& difficulty, const PlayerController& player)
        : difficulty_(difficulty), player_(player) {}

    void SetDifficultyParas() { marbleTimer.frequency = difficulty_.marble_frequency; }

  private:
    void Start() override;
    void Update() override;
    void CreateMarble();

    const PLU_Difficulty& difficulty_;
    const PlayerController& player_;
    SpawnTimer marbleTimer;
    float lastMarblePosX = 0;
    // The step to the next marble: -1 or 1.
    int direction = 1;
};

}  // namespace zomilo
