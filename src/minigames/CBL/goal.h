#pragma once

#include "minigames/CBL/difficulty.h"

namespace zomilo {

// On the goal's trigger: a ball that rolls up into it releases a row of marbles.
class CBL_GoalController final : public Component {
  public:
    static constexpr int ballParticlesPooledAmount = 3;

    struct Def {
        const CBL_Difficulty& difficulty;
        Pool<Object> ballParticles;
        Animator& net;
    };

    explicit CBL_GoalController(Def def) : rig_(std::move(def)) {}

  private:
    void OnTriggerEnter(const Contact& contact) override;
    void ShowParticles(Vec2 position) const;
    void SpawnMarbles(float y) const;

    Def rig_;
};

}  // namespace zomilo
