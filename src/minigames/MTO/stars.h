#pragma once

#include "minigames/MTO/difficulty.h"

namespace zomilo {

// Keeps one layer of stars at the level's pace.
class MTO_StartsParticlesController final : public Component {
  public:
    // The layer's columns of the table.
    struct Def {
        ParticleSystem& stars;
        const float& speed;
        const float& startLifetime;
        const float& rateOverTime;
    };

    explicit MTO_StartsParticlesController(Def def) : layer_(def) {}

    void SetDifficultyParas() {
        layer_.stars.settings.speed = {layer_.speed / 2, layer_.speed};
        layer_.stars.settings.lifetime = layer_.startLifetime;
        layer_.stars.settings.rate = layer_.rateOverTime;
    }

  private:
    void OnEnable() override { SetDifficultyParas(); }

    Def layer_;
};

}  // namespace zomilo
