#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// A fragment of a meteor. It bursts on whatever it touches, once it has flown clear of the others.
class MTO_MinimeteorController final : public Component {
  public:
    struct Def {
        Body& rb;
        Collider& coll;
        Pool<Object> explosions;
    };

    explicit MTO_MinimeteorController(Def def) : rig_(std::move(def)) {}

    void Launch(Vec2 force);

  private:
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;

    Def rig_;
    float colliderTimer = 0;
};

}  // namespace zomilo
