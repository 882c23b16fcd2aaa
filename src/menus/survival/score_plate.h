#pragma once

#include "menus/common/furniture.h"
#include "shell/digit_row.h"

namespace zomilo {

// A score on its plate, and below it by how much the run has changed it.
class ScorePlate {
  public:
    struct Def {
        Vec2 position;
        std::string label;
        Sprite emblem;
        Color color;
    };

    ScorePlate(Object& parent, const Def& def);

    Object& object;
    DigitRow& numbers;
    // Active while there is a change to show.
    Object& difference;
    SpriteRenderer& differenceArrow;
    DigitRow& differenceNumbers;

    void Show(int score, int change);
    // Turns the emblem and the number around.
    void Spin() const { animator_.SetTrigger("spin"); }

  private:
    // For a rise and for a fall.
    const std::array<Sprite, 2> arrows;
    Animator& animator_;
};

}  // namespace zomilo
