/*
 * Declares the spawner that draws tufts from a pool and lets them drift down by themselves.
 */
#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// A tuft only drifts down.
using ZIP_GrassController = Drifter;

class ZIP_GrassSpawner final : public Component {
  public:
    // At 2.25 units a second a tuft takes 4.4 seconds from 5 to -5, in which about 44 are placed.
    static constexpr int pooledAmount = 50;

    ZIP_GrassSpawner(const PlayerController& player, Pool<ZIP_GrassController> pool)
        : player_(player), tufts(std::move(pool)) {}

  private:
    void Start() override;
    void Update() override;
    void CreateInitialBatch();
    void CreateBatch();

    const PlayerController& player_;
    Pool<ZIP_GrassController> tufts;
    SpawnTimer timer{.frequency = 0.1f};
};

}  // namespace zomilo
