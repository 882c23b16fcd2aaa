/*
 * Declares the spawner that places cactuses from two pools, plain and branched, at the pace the
 * difficulty sets.
 */
#pragma once

#include "minigames/BAL/difficulty.h"

namespace zomilo {

// A cactus only goes along with the desert.
using BAL_CactusController = Drifter;

class BAL_CactusSpawner final : public Component {
  public:
    static constexpr int cactusesPooledAmount = 6;
    static constexpr int cactusesBranchedPooledAmount = 3;

    // The pools are moved into the spawner, while the difficulty and the player are only referred
    // to and must outlive it.
    struct Def {
        const BAL_Difficulty& difficulty;
        const PlayerController& player;
        Pool<BAL_CactusController> cactuses;
        Pool<BAL_CactusController> cactusesBranched;
    };

    explicit BAL_CactusSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer.frequency = rig_.difficulty.cactus_frequency; }

  private:
    void Start() override;
    void Update() override;
    void SpawnCactus() const;

    Def rig_;
    SpawnTimer timer;
};

}  // namespace zomilo
