#pragma once

#include "menus/common/menu_screen.h"

namespace zomilo {

// A screen on which left and right step through values or pages. A key steps after a moment, because both together
// mean accept, and repeats while it is held; a swipe or a tap at a side steps at once.
class ValuePicker : public MenuScreen {
  public:
    // The last step was made a moment ago. One more can wait for the end of that.
    bool moving = false;

  protected:
    explicit ValuePicker(Owner owner, float inputDelay = kQuickInputDelay) : MenuScreen(owner, inputDelay) {}

    // To the left and to the right.
    virtual void Minus() = 0;
    virtual void Plus() = 0;
    // `direction` is -1 or 1.
    virtual bool MayStep(int /*direction*/) const { return true; }

    void Update() override;

  private:
    enum class Move { none, left, right };

    void ResetInput() final;

    void BufferInput();
    void ManageInput();
    void Step(int direction);
    void FalsifyMoving() { moving = false; }

    Move nextFrameInput = Move::none;
    // A direction that waits for its step, and for how many seconds it has.
    bool leftPressed = false;
    bool rightPressed = false;
    float leftPressedTimer = 0;
    float rightPressedTimer = 0;
};

// Keeps a stepped value in a ring: below `first` comes `last`, and above `last` comes `first`.
constexpr int Wrapped(int value, int first, int last) { return value < first ? last : value > last ? first : value; }

}  // namespace zomilo
