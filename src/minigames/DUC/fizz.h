#pragma once

#include "minigames/DUC/difficulty.h"

namespace zomilo {

// Keeps a layer of little bubbles at the pace of the water. The slower ones seem further off, and are fainter.
class DUC_Fizz final : public Component {
  public:
    struct Def {
        const DUC_Difficulty& difficulty;
        ParticleSystem& ps;
        Color slowest;
        Color fastest;
    };

    explicit DUC_Fizz(Def def) : rig_(def) {}

    void SetDifficultyParas() { rig_.ps.settings.speed = {0.75f * rig_.difficulty.speed, rig_.difficulty.speed}; }

  private:
    void LateUpdate() override {
        const Range speeds = rig_.ps.settings.speed;
        rig_.ps.ForEachParticle([&](Particle& bubble) {
            const float pace = (glm::length(bubble.velocity) - speeds.from) / (speeds.to - speeds.from);
            bubble.color = Lerp(rig_.slowest, rig_.fastest, pace);
        });
    }

    Def rig_;
};

}  // namespace zomilo
