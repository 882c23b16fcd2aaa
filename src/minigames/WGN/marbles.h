#pragma once

#include "minigames/WGN/difficulty.h"

namespace zomilo {

class WGN_MarbleSpawner final : public Component {
  public:
    WGN_MarbleSpawner(const WGN_Difficulty& difficulty, const PlayerController& player)
        : difficulty_(difficulty), player_(player) {}

    // The marbles in play take the new level's pace too.
    void SetDifficultyParas();

  private:
    void Update() override;
    float DrawSpeed() const;

    const WGN_Difficulty& difficulty_;
    const PlayerController& player_;
    SpawnTimer marbleTimer;
};

}  // namespace zomilo
