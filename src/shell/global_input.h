#pragma once

#include <array>
#include <bitset>

#include "engine/world/component.h"

namespace zomilo {

// What ButtonsInputController makes of the touches and the mouse in this frame.
struct TouchFlags {
    // An on-screen button is held.
    bool touchButtonLeft = false;
    bool touchButtonRight = false;
    // A tap on the play field has ended, and in which part of it.
    bool touchButtonScreen = false;
    bool touchButtonScreenLeft = false;
    bool touchButtonScreenMiddle = false;
    bool touchButtonScreenRight = false;
    bool swipeScreenLeft = false;
    bool swipeScreenRight = false;
};

// Turns every device into the few flags that the game reads. They are set before any Update of the frame.
class GlobalInput final : public Component, public TouchFlags {
  public:
    // Held.
    bool left = false;
    bool right = false;
    bool accept = false;
    bool cancel = false;
    bool exit = false;
    bool start = false;

    // Held, and not in the frame before.
    bool leftDown = false;
    bool rightDown = false;
    bool acceptDown = false;
    bool cancelDown = false;
    bool exitDown = false;
    bool startDown = false;
    // Both directions came down together: a second way to accept.
    bool arrowsAcceptDown = false;

    // Players may act. The curtain and the pause menu switch it; the flags above are set whatever it says.
    bool gameInputActive = true;
    // Presses at random, for unattended play.
    bool autoInput = false;

    // Any of the ways to take a menu's entry.
    bool MenuAcceptDown() const { return acceptDown || startDown || touchButtonScreenMiddle || arrowsAcceptDown; }
    // Either of the ways to leave a menu.
    bool MenuBackDown() const { return cancelDown || exitDown; }

  private:
    // A flag at each of the last five physics steps.
    using Queue = std::bitset<5>;

    // A part of the gamepad that steers.
    struct DeviceState {
        // Frames in a row for which it was fully deflected during the start.
        int strikes = 0;
        // It is stuck, and ignored until the game is closed.
        bool malfunctioning = false;
    };

    enum class AutoPress { none, left, right };

    void Awake() override;
    void FixedUpdate() override;
    void EarlyUpdate() override;

    void CheckDevices();
    bool DirectionHeld(bool toTheRight) const;
    bool BothCameDown() const;
    void PressAtRandom();

    Queue leftQueue;
    Queue rightQueue;
    Queue leftScreenQueue;
    Queue rightScreenQueue;

    int frameCount = 0;
    std::array<DeviceState, 5> devices_;

    // Seconds since the last random press; the first is late.
    float autoInputTimer = -3;
    AutoPress continuedAutoPress = AutoPress::none;
};

inline Ref<GlobalInput> globalInput;

}  // namespace zomilo
