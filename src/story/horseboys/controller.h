/*
 * Declares the duel's controller, whose panel pointers start null and are filled by BuildHorseboys
 * before the film's events can use them.
 */
#pragma once

#include "story/fight_film.h"

namespace zomilo::film {

// A duel of riders.
class HorseboysController final : public FightFilm {
  public:
    HorseboysController();

    Panel* scene01 = nullptr;
    Panel* scene02 = nullptr;
    Panel* scene03 = nullptr;
    Panel* scene04 = nullptr;
    Panel* scene05 = nullptr;
    Panel* scene06 = nullptr;

  private:
    void ShowFirstPanel() override;
};

inline Ref<HorseboysController> horseboysController;

}  // namespace zomilo::film
