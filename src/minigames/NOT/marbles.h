#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Stands marbles in the upper half of the court.
class NOT_Spawner final : public Component {
  public:
    explicit NOT_Spawner(const PlayerController& paddle) : paddle_(paddle) {}

    SpawnTimer marbleTimer{.frequency = 2};

  private:
    void Update() override;

    const PlayerController& paddle_;
};

}  // namespace zomilo
