#pragma once

#include "story/fight_film.h"

namespace zomilo::film {

// An egg hatches, and the winner's number with it.
class EggController final : public FightFilm {
  public:
    EggController();

    Panel* scene01 = nullptr;
    Panel* scene02 = nullptr;
    Panel* scene03 = nullptr;
    Panel* scene04 = nullptr;

  private:
    void ShowFirstPanel() override;
};

}  // namespace zomilo::film
