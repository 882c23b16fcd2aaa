#pragma once

#include "story/fight_film.h"
#include "story/racecars/engines.h"

namespace zomilo::film {

// A car race. Car 1 is the player's.
class RacecarsController final : public FightFilm {
  public:
    RacecarsController();

    Panel* scene01 = nullptr;
    Panel* scene02 = nullptr;
    Panel* scene03 = nullptr;
    ParticleSystem* car1PS1 = nullptr;
    ParticleSystem* car1PS2 = nullptr;
    ParticleSystem* car2PS1 = nullptr;
    ParticleSystem* car2PS2 = nullptr;

    void Update() override;
    // The pause menu's exit takes the scene away without an end step.
    void OnDestroy() override { engines_.Stop(); }

  private:
    void ShowFirstPanel() override;
    void EndStep() override;
    void BindParticles(std::string_view car, ParticleSystem* const& first, ParticleSystem* const& second);

    Engines engines_;
};

}  // namespace zomilo::film
