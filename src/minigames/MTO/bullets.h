#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

class MTO_BulletController final : public Component {
  public:
    explicit MTO_BulletController(Body& body) : rb(body) {}

    Body& rb;

  private:
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;
};

// On the ship, which fires by itself for as long as this is enabled.
class MTO_BulletSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 4;

    explicit MTO_BulletSpawner(Pool<MTO_BulletController> pool) : bullets(std::move(pool)) {}

  private:
    void Update() override;
    void Fire();

    Pool<MTO_BulletController> bullets;
    SpawnTimer timer{.frequency = 0.15f};
};

}  // namespace zomilo
