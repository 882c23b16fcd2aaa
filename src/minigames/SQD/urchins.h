/*
 * Sends in urchins on a timer, one or two a batch, out of a pool handed in at construction; the
 * period is copied from the difficulty, so SetDifficultyParas must run again after a change of
 * level.
 */
#pragma once

#include "minigames/SQD/difficulty.h"

namespace zomilo {

// An urchin only drifts to the left.
using SQD_UrchinController = Drifter;

class SQD_UrchinSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 9;

    SQD_UrchinSpawner(const SQD_Difficulty& difficulty, Pool<SQD_UrchinController> pool)
        : difficulty_(difficulty), urchins(std::move(pool)) {}

    void SetDifficultyParas() { timer.frequency = difficulty_.urchin_frequency; }

    SpawnTimer timer;

  private:
    void Start() override;
    void Update() override;
    void CreateBatch();

    const SQD_Difficulty& difficulty_;
    Pool<SQD_UrchinController> urchins;
};

}  // namespace zomilo
