/*
 * Reads the bound axes once a frame and turns them into held and just-pressed flags, after a trial
 * at the start that rules out parts of the gamepad stuck at full deflection. EarlyUpdate runs only
 * CheckDevices until the trial is over; from then on it sets the flags, looks for a double press
 * and, if asked, adds random presses. FixedUpdate keeps a short history of the steering flags, by
 * which BothCameDown tells a joint press from a separate one.
 */
#include "shell/global_input.h"

#include "engine/runtime.h"

namespace zomilo {
namespace {

struct Binding {
    const char* axis;
    Control control;
};

// kDevices and kKeyPairs find their axes by these same strings, so a name must change in both
// places.
constexpr Binding kBindings[] = {
    {"HorizontalStick1", Control::padStick1X},
    {"VerticalStick1", Control::padStick1Y},
    {"HorizontalStick2", Control::padStick2X},
    {"VerticalStick2", Control::padStick2Y},
    {"HorizontalDpad", Control::padDpadX},
    {"VerticalDpad", Control::padDpadY},
    {"LeftArrow", Control::leftArrow},
    {"RightArrow", Control::rightArrow},
    {"LeftWASD", KeyFor('a')},
    {"RightWASD", KeyFor('d')},
    {"LeftShift", Control::leftShift},
    {"RightShift", Control::rightShift},
    {"LeftTrigger", Control::padLeftTrigger},
    {"RightTrigger", Control::padRightTrigger},
    {"LeftBumper", Control::padLeftBumper},
    {"RightBumper", Control::padRightBumper},
    {"Enter", Control::enter},
    {"Cancel", Control::padCancel},
    {"Esc", Control::escape},
    {"Start", Control::padStart},
};

// A stick or pad steers with the two ends of its first axis; a pair of buttons has an axis for left and one for right.
struct Device {
    const char* name;
    bool stick;
    const char* first;
    const char* second;
};

// Runs parallel to devices_: entry i has its strikes and verdict there, so both need the same
// length. The key pairs are kept apart because they are not put on trial.
constexpr Device kDevices[] = {
    {"Stick1", true, "HorizontalStick1", "VerticalStick1"}, {"Stick2", true, "HorizontalStick2", "VerticalStick2"},
    {"Dpad", true, "HorizontalDpad", "VerticalDpad"},       {"Triggers", false, "LeftTrigger", "RightTrigger"},
    {"Bumpers", false, "LeftBumper", "RightBumper"},
};

constexpr Device kKeyPairs[] = {
    {"Arrows", false, "LeftArrow", "RightArrow"},
    {"Letters", false, "LeftWASD", "RightWASD"},
    {"Shifts", false, "LeftShift", "RightShift"},
};

// The frame in which a device with more strikes than this is given up. One more frame passes before input counts.
constexpr int kVerdictFrame = 10;
constexpr int kMostStrikes = 4;

// Seconds.
constexpr float kAutoPressInterval = 1;

bool IsPressed(const char* axis) { return Input::Get().AxisRaw(axis) == 1; }

bool Steers(const Device& device, bool toTheRight) {
    // Only a full deflection steers, as the raw value must equal 1 or -1; 0.7 does nothing.
    if (device.stick) return Input::Get().AxisRaw(device.first) == (toTheRight ? 1.0f : -1.0f);
    return IsPressed(toTheRight ? device.second : device.first);
}

bool IsFullyDeflected(const Device& device) {
    if (!device.stick) return IsPressed(device.first) || IsPressed(device.second);
    // Either axis counts here, though only the first one steers, so a stick jammed upwards is
    // given up as well.
    return std::abs(Input::Get().Axis(device.first)) == 1 || std::abs(Input::Get().Axis(device.second)) == 1;
}

void SetFlags(bool now, bool& held, bool& down) {
    // Must be worked out before the next line, while held still has the value of the frame before.
    down = now && !held;
    held = now;
}

// Bit 0 is the newest step; the shift drops the oldest.
void Push(auto& queue, bool value) { (queue <<= 1)[0] = value; }

}  // namespace

void GlobalInput::Awake() {
    if (!globalInput) globalInput = this;
    Input& input = Input::Get();
    for (const Binding& binding : kBindings) input.BindAxis(binding.axis, {binding.control});
    input.BindAxis("Accept", {Control::space, Control::padAccept});
    input.BindAxis("Back", {Control::backspace, Control::padBack});
}

void GlobalInput::FixedUpdate() {
    Push(leftQueue, left);
    Push(rightQueue, right);
    Push(leftScreenQueue, touchButtonScreenLeft);
    Push(rightScreenQueue, touchButtonScreenRight);
}

void GlobalInput::EarlyUpdate() {
    if (frameCount <= kVerdictFrame) return CheckDevices();

    // Alt and Enter switch full screen.
    const bool enter = IsPressed("Enter") && !Input::Get().Held(Control::leftAlt);
    SetFlags(touchButtonRight || DirectionHeld(true), right, rightDown);
    SetFlags(touchButtonLeft || DirectionHeld(false), left, leftDown);
    SetFlags(IsPressed("Accept") || enter, accept, acceptDown);
    SetFlags(IsPressed("Cancel") || IsPressed("Back"), cancel, cancelDown);
    SetFlags(IsPressed("Esc"), exit, exitDown);
    SetFlags(IsPressed("Start"), start, startDown);
    arrowsAcceptDown = BothCameDown();
    // Comes after BothCameDown, so the random flags set here do not make an accept in this frame.
    if (autoInput) PressAtRandom();
}

// A faulty or badly mapped gamepad would steer for ever.
void GlobalInput::CheckDevices() {
    ++frameCount;
    for (size_t i = 0; i < devices_.size(); ++i) {
        DeviceState& state = devices_[i];
        // One frame at rest clears the count. Deflected from frame 6 to frame 10, a device has 5
        // strikes, more than 4, and is given up; at rest in frame 8 and deflected again from 9, it
        // has 2 and stays.
        state.strikes = IsFullyDeflected(kDevices[i]) ? state.strikes + 1 : 0;
        if (frameCount != kVerdictFrame || state.strikes <= kMostStrikes) continue;
        state.malfunctioning = true;
        Log("{} malfunctioning. Strikes: {}", kDevices[i].name, state.strikes);
    }
}

bool GlobalInput::DirectionHeld(bool toTheRight) const {
    for (size_t i = 0; i < devices_.size(); ++i) {
        if (!devices_[i].malfunctioning && Steers(kDevices[i], toTheRight)) return true;
    }
    return std::ranges::any_of(kKeyPairs, [toTheRight](const Device& keys) { return Steers(keys, toTheRight); });
}

// No two fingers land in the same instant: the second may be up to five physics steps late.
bool GlobalInput::BothCameDown() const {
    if ((leftDown && rightDown) || (touchButtonScreenLeft && touchButtonScreenRight)) return true;
    // The other direction was down already. If it fills all five recorded steps, it is an ordinary
    // hold and not half of a pair: 00111 accepts, 11111 does not.
    if (leftDown && right) return !rightQueue.all();
    if (rightDown && left) return !leftQueue.all();
    // A tap is a passing flag and not a hold, so one hit anywhere in the other side's history is
    // enough.
    if (touchButtonScreenLeft) return rightScreenQueue.any();
    return touchButtonScreenRight && leftScreenQueue.any();
}

void GlobalInput::PressAtRandom() {
    // The timer starts at -3, so the first press comes after a little over 4 seconds and each
    // later one after a little over 1.
    if (autoInputTimer > kAutoPressInterval) {
        autoInputTimer = 0;
        const AutoPress press = Chance(0.5f) ? AutoPress::left : AutoPress::right;
        if (press == AutoPress::left) {
            left = leftDown = true;
        } else {
            right = rightDown = true;
        }
        continuedAutoPress = Chance(0.5f) ? press : AutoPress::none;
    } else {
        // SetFlags has rewritten both flags from the devices in this frame, so a press that lasts
        // must be added anew each time; |= leaves a real press in place.
        left |= continuedAutoPress == AutoPress::left;
        right |= continuedAutoPress == AutoPress::right;
    }
    autoInputTimer += Time::UnscaledDelta();
}

}  // namespace zomilo
