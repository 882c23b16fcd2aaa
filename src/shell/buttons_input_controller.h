#pragma once

#include <array>

#include "engine/system/input.h"
#include "engine/world/component.h"

namespace zomilo {

// Turns touches, or the mouse while there are none, into the TouchFlags of GlobalInput: a held on-screen button, a tap
// on a part of the play field, a swipe across it. Add it before GlobalInput, so that they count in the same frame.
class ButtonsInputController final : public Component {
  public:
    // See ButtonStyle.
    int squareAspectRatio = 0;

  private:
    enum class Target { none, buttonLeft, buttonRight, buttonScreen };

    // A finger or the mouse. Its points are units from the middle of the screen.
    struct Pointer {
        Vec2 position{};
        // Where it was at the last physics steps, the newest first.
        std::array<Vec2, 30> history{};
        bool resetHistory = false;
        Target originalTarget = Target::none;
        // It has travelled too far for its release to be a tap.
        bool hasSwiped = false;

        // Returns the target under that pixel.
        Target MoveTo(Vec2 pixel);
        void Begin(Target target);
        void Record();
    };

    void Awake() override;
    void FixedUpdate() override;
    void EarlyUpdate() override;

    void ExamineTouch(const Touch& touch);
    void ExamineMouse();
    // True while it rests on the play field.
    bool Hold(Pointer& pointer, Target target, Vec2 swipeDistance);
    // True when it has come a long way lately, in any direction.
    bool TestSwipe(Pointer& pointer, Vec2 swipeDistance);
    // True for a tap.
    bool Release(Pointer& pointer, Target target);

    std::array<Pointer, 4> fingers_;
    Pointer cursor_;
    // The direction of the last swipe of this press, -1 or 1; 0 before the first.
    int lastSwipe_ = 0;
};

inline Ref<ButtonsInputController> buttonsInputController;

}  // namespace zomilo
