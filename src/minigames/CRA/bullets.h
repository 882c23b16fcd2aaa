#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// A bubble. Once it has burst it stays in play, unseen, until its trail has faded.
class CRA_BulletController final : public Component {
  public:
    struct Def {
        SpriteRenderer& sr;
        ParticleSystem& ps;
        Collider& coll;
    };

    explicit CRA_BulletController(Def def) : rig_(def) {}

    void Initialize();
    void Deactivate();

  private:
    void Update() override;

    Def rig_;
    bool deactivating = false;
    float timer = 0;
};

class CRA_BulletSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 40;

    explicit CRA_BulletSpawner(Pool<CRA_BulletController> pool) : objs(std::move(pool)) {}

    void Shoot(Vec2 from) const;

  private:
    Pool<CRA_BulletController> objs;
};

// Bursts the bubbles that meet its collider.
class CRA_BulletStopper final : public Component {
    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace zomilo
