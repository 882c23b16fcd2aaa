#pragma once

#include "menus/common/wheel_screen.h"
#include "playtest/session.h"

namespace zomilo {

// Works the menus as a player does, with one kind of input. Each action returns once the menu is ready for the next,
// and throws std::runtime_error if that does not happen.
class MenuPlayer {
  public:
    // With `arrows`, both directions together accept. Swipes accept with a tap.
    enum class Hands { keys, arrows, taps, swipes, gamepad };

    explicit MenuPlayer(Session& session, Hands hands = Hands::keys) : session_(session), hands_(hands) {}

    // That many entries, values or pages to the right; to the left if negative.
    void Move(int steps);
    // Turns the wheel to the right until that entry is in the middle.
    void TurnTo(int entry);
    void Accept();
    // Only keys and the gamepad have a cancel.
    void Cancel();
    // Turns to each entry in turn, and accepts it.
    void Choose(std::initializer_list<int> entries);

    // Without waiting for what follows.
    void PressAccept();
    // Runs until the main menu or a menu's screen takes input.
    void Settle();

    // The wheel that is on show.
    static WheelController& Wheel();
    // The screen of that class in the current scene.
    template <class T>
    static T& Find() {
        T* const found = Scenes::Get().ActiveRoot().FindInChildren<T>();
        if (!found) throw std::runtime_error("the scene has no such screen");
        return *found;
    }

  private:
    void Step(int direction);
    void Push(std::initializer_list<Control> controls);
    void Swipe(int direction);
    // In pixels, at that part of the field's width from its middle.
    Vec2 OnField(float across) const;

    Session& session_;
    const Hands hands_;
};

}  // namespace zomilo
