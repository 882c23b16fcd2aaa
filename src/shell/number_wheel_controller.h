#pragma once

#include <array>

#include "engine/anim/animator.h"
#include "shell/digit_row.h"

namespace zomilo {

// A number of up to three digits on a plate, between two signs. It takes no input and keeps no value: its picker does.
class NumberWheelController final : public Component {
  public:
    NumberWheelController();

    // Holds the number, and jumps with every nudge. A picker may put a text of its own here; the plate is 3.25 by 1.9.
    Object& dial;

    void ChangeNumberTo(int n);
    void HideNumber() { number_.Hide(); }
    const DigitRow& Number() const { return number_; }

    // It starts with minus and plus.
    void ChangeToMinusPlus() { ChangeSignsTo(minusPlus); }
    void ChangeToLeftRight() { ChangeSignsTo(leftRight); }
    // Shows or hides the right or the left sign.
    void TogglePlus(bool on) { plusSR.object().SetActive(on); }
    void ToggleMinus(bool on) { minusSR.object().SetActive(on); }

    // The nudge and its sound.
    void Plus() { Nudge("plus"); }
    void Minus() { Nudge("minus"); }

  private:
    struct Sign {
        Sprite sprite;
        Color color;
    };
    // Left and right.
    using Signs = std::array<Sign, 2>;

    Animator::Def Animations();
    void ChangeSignsTo(const Signs& signs);
    void Nudge(std::string_view trigger);

    const Signs minusPlus;
    const Signs leftRight;
    SpriteRenderer& minusSR;
    SpriteRenderer& plusSR;
    DigitRow& number_;
    Animator& wheelAnimator;
};

// As wide as the field and 2.4 units high, around that position.
NumberWheelController& SpawnNumberWheel(Object& parent, Vec2 position = {});

}  // namespace zomilo
