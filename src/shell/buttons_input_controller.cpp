/*
 * Each frame the touch flags are cleared and rebuilt from the fingers or the mouse. MoveTo turns a
 * pixel into a position and a target, Begin remembers where the press started, Hold reports held
 * buttons and swipes, and Release decides whether it was a tap. FixedUpdate separately samples the
 * positions of pressed pointers, so the history that TestSwipe reads spans physics steps and not
 * drawn frames. All pointers share lastSwipe_.
 */
#include "shell/buttons_input_controller.h"

#include <ranges>

#include "engine/runtime.h"
#include "shell/global_input.h"
#include "shell/pause_controller.h"
#include "shell/screen_resolution_controller.h"

namespace zomilo {
namespace {

// Units. A swipe travels more than x sideways and stays within y of level; travelling more than y at all spoils a tap.
constexpr Vec2 kTouchSwipeDistance{0.2f, 0.2f};
constexpr Vec2 kMouseSwipeDistance{1, 0.5f};

// The outer quarters of the play field are its sides.
enum class Part { left, middle, right };

Part PartAt(Vec2 point) {
    const Rect& field = screenResolutionController->Layout().field;
    // Runs from -0.5 to 0.5 across the field: x = -2.5 in a field 8 wide and centred on 0 gives
    // -0.31, which is left.
    const float across = (point.x - field.Center().x) / field.Size().x;
    return across < -0.25f ? Part::left : across > 0.25f ? Part::right : Part::middle;
}

bool Contains(const Rect& rect, Vec2 point) { return !rect.Empty() && rect.Touches({point, point}); }

void Tap(Part part) {
    globalInput->touchButtonScreen = true;
    globalInput->touchButtonScreenLeft |= part == Part::left;
    globalInput->touchButtonScreenMiddle |= part == Part::middle;
    globalInput->touchButtonScreenRight |= part == Part::right;
}

void PressButtonOf(Part part) {
    globalInput->touchButtonLeft |= part == Part::left;
    globalInput->touchButtonRight |= part == Part::right;
}

}  // namespace

ButtonsInputController::Target ButtonsInputController::Pointer::MoveTo(Vec2 pixel) {
    position = Screen::Get().ToWorld(pixel) - kInterfaceCenter;
    const ScreenLayout& layout = screenResolutionController->Layout();
    if (Contains(layout.field, position)) return Target::buttonScreen;
    if (Contains(layout.leftButton, position)) return Target::buttonLeft;
    if (Contains(layout.rightButton, position)) return Target::buttonRight;
    return Target::none;
}

void ButtonsInputController::Pointer::Begin(Target target) {
    originalTarget = target;
    history.fill(position);
}

void ButtonsInputController::Pointer::Record() {
    // The refill waits for this step; from then on a swipe is measured from here and not from
    // points before the last one.
    if (std::exchange(resetHistory, false)) history.fill(position);
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = position;
}

void ButtonsInputController::Awake() {
    if (!buttonsInputController) buttonsInputController = this;
}

void ButtonsInputController::FixedUpdate() {
    for (const Touch& touch : Input::Get().Touches()) {
        if (size_t(touch.fingerId) < fingers_.size()) fingers_[size_t(touch.fingerId)].Record();
    }
    if (Input::Get().Held(Control::mouseLeft)) cursor_.Record();
}

void ButtonsInputController::EarlyUpdate() {
    // Only the TouchFlags part is reset, so a flag lasts one frame, while the |= in the helpers
    // lets several fingers add to it.
    static_cast<TouchFlags&>(*globalInput) = {};
    const std::vector<Touch>& touches = Input::Get().Touches();
    for (const Touch& touch : touches | std::views::take(fingers_.size())) {
        // The finger id is the index; a negative one turns huge as size_t and is skipped too.
        if (size_t(touch.fingerId) < fingers_.size()) ExamineTouch(touch);
    }
    if (touches.empty()) ExamineMouse();
}

void ButtonsInputController::ExamineTouch(const Touch& touch) {
    Pointer& finger = fingers_[size_t(touch.fingerId)];
    const Target target = finger.MoveTo(touch.position);
    const Part part = PartAt(finger.position);
    // The pause menu is worked by taps: a finger that also held a button would turn its wheel twice.
    const bool sidesAreButtons = squareAspectRatio > 0 && !pauseController->paused;

    // Needs the position that MoveTo has just set: filling the history with it keeps the previous
    // press out of the swipe test.
    if (touch.phase == Touch::Phase::began) finger.Begin(target);
    if (touch.phase != Touch::Phase::ended) {
        // Hold comes first because it also looks for swipes, which must happen even when the sides
        // are not buttons.
        if (Hold(finger, target, kTouchSwipeDistance) && sidesAreButtons) PressButtonOf(part);
    } else if (Release(finger, target)) {
        if (sidesAreButtons && part != Part::middle) {
            PressButtonOf(part);
        } else {
            Tap(part);
        }
    }
}

void ButtonsInputController::ExamineMouse() {
    const Input& input = Input::Get();
    const bool held = input.Held(Control::mouseLeft);
    // In the frame of the release the button is no longer held, yet the tap must still be found.
    if (!held && !input.Released(Control::mouseLeft)) return;
    const Target target = cursor_.MoveTo(input.MousePosition());
    if (target == Target::none) return;

    if (input.Pressed(Control::mouseLeft)) cursor_.Begin(target);
    if (held) {
        Hold(cursor_, target, kMouseSwipeDistance);
    } else if (Release(cursor_, target)) {
        Tap(PartAt(cursor_.position));
    }
}

bool ButtonsInputController::Hold(Pointer& pointer, Target target, Vec2 swipeDistance) {
    // A press may slide from one button to the other, but not onto them from the field.
    if (pointer.originalTarget == Target::buttonLeft || pointer.originalTarget == Target::buttonRight) {
        globalInput->touchButtonLeft |= target == Target::buttonLeft;
        globalInput->touchButtonRight |= target == Target::buttonRight;
        return false;
    }
    // A press that began elsewhere, or is now off the field, neither holds nor swipes.
    if (pointer.originalTarget != Target::buttonScreen || target != Target::buttonScreen) return false;
    return !TestSwipe(pointer, swipeDistance);
}

bool ButtonsInputController::TestSwipe(Pointer& pointer, Vec2 swipeDistance) {
    // Searches from the oldest sample, so that slow movement adds up over the whole history.
    const auto oldestFar = std::find_if(pointer.history.rbegin(), pointer.history.rend(), [&](Vec2 point) {
        return glm::distance(point, pointer.position) > swipeDistance.y;
    });
    if (oldestFar == pointer.history.rend()) return false;
    pointer.hasSwiped = true;

    const Vec2 travel = pointer.position - *oldestFar;
    const int direction = travel.x > 0 ? 1 : -1;
    // A touch going from (0, 0) to (0.3, 0.1) swipes right; one going to (0.15, 0.15) is far
    // enough to spoil the tap but too short sideways to swipe. The lastSwipe_ test keeps one long
    // movement from reporting the same direction again in every frame.
    if (std::abs(travel.y) < swipeDistance.y && std::abs(travel.x) > swipeDistance.x && direction != lastSwipe_) {
        (direction > 0 ? globalInput->swipeScreenRight : globalInput->swipeScreenLeft) = true;
        lastSwipe_ = direction;
        pointer.resetHistory = true;
    }
    return true;
}

bool ButtonsInputController::Release(Pointer& pointer, Target target) {
    lastSwipe_ = 0;
    const bool swiped = std::exchange(pointer.hasSwiped, false);
    return !swiped && target == Target::buttonScreen && pointer.originalTarget == Target::buttonScreen;
}

}  // namespace zomilo
