#pragma once

#include "minigames/SWO/missile.h"

namespace zomilo {

// Brings a marble to the heart, unless it is cut.
class SWO_MarbleContainerController final : public SWO_Missile {
  public:
    using SWO_Missile::SWO_Missile;

    void Carry(MarbleController& cargo);

  private:
    void FixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;
    void Disable() override;
    void LoseMarble();

    Ref<Object> marble;
};

class SWO_MarbleSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 10;

    explicit SWO_MarbleSpawner(Pool<SWO_MarbleContainerController> pool) : containers(std::move(pool)) {}

    // Returns the container; none while a curtain runs or when all are in use.
    SWO_MarbleContainerController* CreateMarble(float speed, Vec2 position) const;

  private:
    Pool<SWO_MarbleContainerController> containers;
};

}  // namespace zomilo
