#pragma once

#include "minigames/SNW/difficulty.h"
#include "minigames/SNW/rocks.h"

namespace zomilo {

// Sends waves of rocks and groups of marbles by turns.
class SNW_MarbleSpawner final : public Component {
  public:
    struct Def {
        const SNW_Difficulty& difficulty;
        const PlayerController& player;
        SNW_RockCreator rockCreator;
    };

    explicit SNW_MarbleSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer.frequency = rig_.difficulty.frequency; }
    void CreateMarble(float x, float y) const;

  private:
    void Start() override { SetDifficultyParas(); }
    void Update() override;
    void CreateBatch() const;
    void CreateRock() const;

    Def rig_;
    SpawnTimer timer;
    // Marbles come next.
    bool odd = false;
};

// Marbles live on far to the sides, where the rider may yet steer. This takes back those that it has passed.
class SNW_SpecialMarblesController final : public Component {
  private:
    void Update() override;

    SpawnTimer timer{.frequency = 1};
};

}  // namespace zomilo
