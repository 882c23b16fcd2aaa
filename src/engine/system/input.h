#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/current.h"
#include "engine/math.h"

namespace zomilo {

// Something on a device that has a value: 0 or 1 for a key or button, -1..1 for a stick or pad (right and up are
// positive), 0..1 for a trigger. All gamepads count as one.
enum class Control : uint8_t {
    // Below these lie the letter and digit keys: see KeyFor.
    leftArrow = 128,
    rightArrow,
    leftShift,
    rightShift,
    leftAlt,
    space,
    enter,
    backspace,
    escape,
    mouseLeft,
    padStick1X,
    padStick1Y,
    padStick2X,
    padStick2Y,
    padDpadX,
    padDpadY,
    padLeftTrigger,
    padRightTrigger,
    padLeftBumper,
    padRightBumper,
    // The lower and the right one of the four face buttons.
    padAccept,
    padCancel,
    padBack,
    padStart,
    count,
};

// The key of 'a'..'z' or '0'..'9'.
constexpr Control KeyFor(char character) { return Control(character); }

struct Touch {
    enum class Phase { began, moved, stationary, ended };

    // The lowest number that was free when the finger came down.
    int fingerId;
    Phase phase;
    // Pixels from the screen's lower left corner.
    Vec2 position;
};

// The devices as they stand in this frame. However short a press or a touch was, some frame sees it.
class Input : public Current<Input> {
  public:
    // ---- For the game

    bool Held(Control control) const { return Value(control) != 0; }
    bool Pressed(Control control) const { return Held(control) && before_[size_t(control)] == 0; }
    bool Released(Control control) const { return !Held(control) && before_[size_t(control)] != 0; }
    float Value(Control control) const { return values_[size_t(control)]; }

    // A named axis reads whichever of its controls is furthest from 0. An unbound name reads 0.
    void BindAxis(std::string name, std::vector<Control> controls);
    float AxisRaw(std::string_view name) const;
    // Follows the raw value within a few frames.
    float Axis(std::string_view name) const;

    // Pixels from the screen's lower left corner.
    Vec2 MousePosition() const { return mouse_; }
    const std::vector<Touch>& Touches() const { return touches_; }

    // ---- For the devices, between frames

    void Set(Control control, float value);
    void MoveMouse(Vec2 position) { nextMouse_ = position; }
    // `finger` is whatever the device calls it.
    void PutFinger(int64_t finger, Vec2 position);
    void LiftFinger(int64_t finger, Vec2 position);

    void BeginFrame();

  private:
    using Values = std::array<float, size_t(Control::count)>;

    struct NamedAxis {
        std::vector<Control> controls;
        float raw = 0;
        float smoothed = 0;
    };
    struct FingerEvent {
        int64_t finger;
        Vec2 position;
        bool down;
    };

    void ReadControls();
    void ReadAxes();
    void ReadFingers();

    Values values_{};
    Values before_{};
    std::vector<std::pair<Control, float>> changes_;
    std::map<std::string, NamedAxis, std::less<>> axes_;
    Vec2 mouse_{};
    Vec2 nextMouse_{};
    std::vector<Touch> touches_;
    // The device's name of each finger id that is in use.
    std::map<int64_t, int> fingerIds_;
    std::deque<FingerEvent> fingerEvents_;
};

}  // namespace zomilo
