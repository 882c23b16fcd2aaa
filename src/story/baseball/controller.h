#pragma once

#include "story/fight_film.h"

namespace zomilo::film {

// One pitch and one swing.
class BaseballController final : public FightFilm {
  public:
    BaseballController();

    Panel* scene01 = nullptr;
    Panel* scene04 = nullptr;
    Panel* scene05 = nullptr;
    Panel* scene06 = nullptr;

  private:
    void ShowFirstPanel() override;
};

}  // namespace zomilo::film
