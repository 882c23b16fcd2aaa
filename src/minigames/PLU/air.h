/*
 * Copies the level's numbers into the settings of three particle systems each time the component
 * is enabled, and whenever SetDifficultyParas is called from outside. Def holds references to
 * those settings, so the writes reach them directly and they must outlive the component.
 */
#pragma once

#include "minigames/PLU/difficulty.h"

namespace zomilo {

// Keeps the three layers of the air that rushes by at the level's pace.
class PLU_BgParticlesController final : public Component {
  public:
    struct Def {
        const PLU_Difficulty& difficulty;
        ParticleSystem::Def& layer1;
        ParticleSystem::Def& layer2;
        ParticleSystem::Def& layer3;
    };

    explicit PLU_BgParticlesController(Def def) : rig_(def) {}

    void SetDifficultyParas() {
        const PLU_Tuning& tuning = rig_.difficulty;
        rig_.layer1.speed = {tuning.bg_speed_1 * 0.5f, tuning.bg_speed_1};
        rig_.layer1.lifetime = tuning.bg_startLifetime_1;
        rig_.layer1.rate = tuning.bg_rateOverTime_1;
        rig_.layer2.speed = {tuning.bg_speed_2 * 0.67f, tuning.bg_speed_2};
        rig_.layer2.lifetime = tuning.bg_startLifetime_2;
        rig_.layer2.rate = tuning.bg_rateOverTime_2;
        // The third layer takes its lifetime and top speed from the second layer's values; its
        // rate is left alone.
        rig_.layer3.speed = {tuning.rock_speed, tuning.bg_speed_2};
        rig_.layer3.lifetime = tuning.bg_startLifetime_2;
    }

  private:
    void OnEnable() override { SetDifficultyParas(); }

    Def rig_;
};

}  // namespace zomilo
