#pragma once

#include "menus/common/furniture.h"
#include "shell/digit_row.h"

namespace zomilo {

// The scale at which a minigame's portraits suit a square of that many units.
float PortraitScale(std::string_view minigame, float room);

// One skin's place on its minigame's page: the skin or its silhouette, its copies or its medal, and whether it is worn.
class SkinSlot {
  public:
    SkinSlot(Object& page, Vec2 position, int skinIndex);

    const int skin;
    Object& object;
    SpriteRenderer& skinSR_s;
    SpriteRenderer& skinSR;
    DigitRow& number;
    Object& medalGO;
    SpriteRenderer& enabledIconSR;

    void Show(std::string_view minigame) const;

  private:
    const std::array<Sprite, 2> marks_;
};

}  // namespace zomilo
