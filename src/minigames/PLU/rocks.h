/*
 * Sends batches of pooled rocks up the gorge on a timer, while the player is unhurt and no
 * transition runs.
 */
#pragma once

#include "minigames/PLU/difficulty.h"

namespace zomilo {

class PLU_RockSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 4;

    struct Def {
        const PLU_Difficulty& difficulty;
        const PlayerController& playerController;
        // A rock keeps the speed with which it was sent.
        Pool<Body> rocks;
    };

    explicit PLU_RockSpawner(Def def) : rig_(std::move(def)) {}

    // The timer holds a copy of the interval, so a new level reaches it only through this call.
    void SetDifficultyParas() { timer.frequency = rig_.difficulty.rock_frequency; }

  private:
    void Start() override { SetDifficultyParas(); }
    void Update() override;
    void CreateBatch() const;
    void CreateRock(float x) const;

    Def rig_;
    SpawnTimer timer;
};

}  // namespace zomilo
