/*
 * Turns keys, taps and swipes into single calls of Minus or Plus. Each step sets moving for 0.2
 * seconds, during which Update just notes the latest direction; afterwards that direction counts
 * for one frame, unless an accept or cancel comes first.
 */
#include "menus/common/value_picker.h"

#include "shell/global_input.h"

namespace zomilo {
namespace {

// Seconds.
constexpr float kHoldDelay = 0.1f;
constexpr float kStepTime = 0.2f;

}  // namespace

void ValuePicker::Update() {
    if (!inputActive) return;
    if (moving) return BufferInput();
    if (!ManageChoice()) ManageInput();
    nextFrameInput = Move::none;
}

void ValuePicker::ResetInput() {
    nextFrameInput = Move::none;
    leftPressed = rightPressed = false;
    leftPressedTimer = rightPressedTimer = 0;
}

void ValuePicker::BufferInput() {
    const GlobalInput& input = *globalInput;
    if ((input.rightDown && !input.left) || input.touchButtonScreenRight) {
        nextFrameInput = Move::right;
    } else if ((input.leftDown && !input.right) || input.touchButtonScreenLeft) {
        nextFrameInput = Move::left;
    }
}

// A step leaves its timer full, so that a direction that stays held steps again at once.
void ValuePicker::ManageInput() {
    const GlobalInput& input = *globalInput;
    if ((input.left && input.right) || (input.touchButtonScreenLeft && input.touchButtonScreenRight)) {
        // Drops a step that is still waiting, so that pressing both sides does not also change the
        // value.
        leftPressed = rightPressed = false;
    } else if (leftPressed) {
        // The key need not stay down: a short press still gets its step once 0.1 seconds are over.
        leftPressedTimer += Time::UnscaledDelta();
        if (leftPressedTimer >= kHoldDelay) Step(-1);
    } else if (rightPressed) {
        rightPressedTimer += Time::UnscaledDelta();
        if (rightPressedTimer >= kHoldDelay) Step(1);
    } else if (input.left || nextFrameInput == Move::left) {
        leftPressed = true;
    } else if (input.right || nextFrameInput == Move::right) {
        rightPressed = true;
    } else if (input.swipeScreenLeft || input.touchButtonScreenRight) {
        // A swipe to the left pulls the next value in from the right.
        Step(1);
    } else if (input.swipeScreenRight || input.touchButtonScreenLeft) {
        Step(-1);
    } else {
        leftPressedTimer = rightPressedTimer = 0;
    }
}

void ValuePicker::Step(int direction) {
    // Cleared for a refused step too, so a held key has to be noticed anew.
    leftPressed = rightPressed = false;
    if (!MayStep(direction)) return;
    moving = true;
    Invoke(kStepTime, &ValuePicker::FalsifyMoving);
    direction < 0 ? Minus() : Plus();
}

}  // namespace zomilo
