#pragma once

#include "minigames/TOP/difficulty.h"

namespace zomilo {

// Rolls down the stairs and along the floor until a stack stops it or the top lands on it.
class TOP_BallController final : public Component {
  public:
    struct Def {
        const TOP_Difficulty& difficulty;
        Body& rb;
        Collider& coll;
        SpriteRenderer& sr;
        ParticleSystem& ps;
    };

    explicit TOP_BallController(Def def) : rig_(def) {}

    void Initialize(const Sprite& look);
    // It pops.
    void AnimatedDisable();

    // Called when it has run into a stack before it came into sight, and is gone.
    std::function<void()> onLost;

  private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;
    void Initlialize2();
    void Stop();
    void Disable() { object().SetActive(false); }

    Def rig_;
    // It has been stopped.
    bool loseVelocity = false;
    bool disabling = false;
    float previousY = 0;
};

}  // namespace zomilo
