/*
 * Disturbs a running session with random input and changes of its surroundings, one act for each
 * call of Meddle. The acts share one random generator, so adding or reordering a draw changes
 * everything that follows for the same seed. Most let the game run for a random time, sometimes
 * for no frame at all, and controls set directly are released before the act returns.
 */
#include "playtest/monkey.h"

namespace zomilo {
namespace {

// A minimised window, a sliver, and screens of every shape.
constexpr glm::ivec2 kScreens[] = {{0, 0},     {300, 7},   {256, 256}, {540, 960},
                                   {960, 540}, {360, 800}, {600, 800}, {640, 640}};
// Of the screen's height.
constexpr float kNotch = 0.04f;
// One more than the game tells apart.
constexpr int kMostFingers = 5;
// Frames.
constexpr int kLongestTouch = 40;

}  // namespace

void Monkey::Meddle() {
    // The limits are cumulative. Of 100 draws, 25 play, 20 press a button, 15 press any control,
    // 12 swipe with one finger, 4 with several, 5 click, 3 look away, 3 change the screen, and the
    // remaining 13 just wait.
    const int percent = random_.Int(0, 100);
    if (percent < 25) return Play();
    if (percent < 45) return session_.Press(Button(random_.Int(0, int(Button::start) + 1)));
    if (percent < 60) return PressAnything();
    if (percent < 72) return Swipe(1);
    if (percent < 76) return Swipe(random_.Int(2, kMostFingers + 1));
    if (percent < 81) return Click();
    if (percent < 84) return LookAway();
    if (percent < 87) return ChangeScreen();
    session_.Wait(random_.Float({0, 0.7f}));
}

void Monkey::Play() {
    session_.PlayRandomly(random_.Float({0.1f, 1.5f}));
    if (random_.Int(0, 3) == 0) session_.Press(Button::accept);
}

void Monkey::PressAnything() {
    const auto control = Control(random_.Int(int(Control::leftArrow), int(Control::count)));
    // These controls are axes, so half the time they are pushed the negative way; the others only
    // go to 1.
    const bool stick = control >= Control::padStick1X && control <= Control::padDpadY;
    Input::Get().Set(control, stick && random_.Int(0, 2) == 0 ? -1 : 1);
    // May be zero frames, so that a press and its release fall between two frames.
    session_.Step(random_.Int(0, kLongestTouch));
    Input::Get().Set(control, 0);
}

void Monkey::Swipe(int fingers) {
    std::vector<Vec2> places;
    for (int finger = 0; finger < fingers; ++finger) {
        Input::Get().PutFinger(finger, places.emplace_back(Anywhere()));
        session_.Step(random_.Int(0, 3));
    }
    // Half of them are taps.
    const Vec2 drag = random_.Int(0, 2) == 0 ? Vec2{} : (Anywhere() - places[0]) / float(kLongestTouch / 4);
    // Only the first finger moves, by a tenth of the way to its target in each frame. After ten
    // frames it is there, and with up to 39 it can run far off the screen.
    for (int frames = random_.Int(0, kLongestTouch); frames > 0; --frames) {
        Input::Get().PutFinger(0, places[0] += drag);
        session_.Step();
    }
    // Each finger is lifted where it last was, which for the first is the place that the loop
    // above kept up to date.
    for (int finger = 0; finger < fingers; ++finger) Input::Get().LiftFinger(finger, places[size_t(finger)]);
}

void Monkey::Click() {
    Input::Get().MoveMouse(Anywhere());
    Input::Get().Set(Control::mouseLeft, 1);
    session_.Step(random_.Int(0, kLongestTouch));
    Input::Get().Set(Control::mouseLeft, 0);
}

void Monkey::LookAway() {
    session_.SetFocus(false);
    session_.Wait(random_.Float({0, 1}));
    session_.SetFocus(true);
}

void Monkey::ChangeScreen() {
    VirtualDisplay& display = session_.GetDisplay();
    display.size = kScreens[random_.Int(0, int(std::size(kScreens)))];
    // Half the time there is no notch. Otherwise a screen 960 high loses 38.4 pixels at the top.
    display.insetMax = {0, float(random_.Int(0, 2) * display.size.y) * kNotch};
    // Square screens, and the empty one, count as portrait.
    display.deviceOrientation = display.size.x > display.size.y ? Orientation::landscapeLeft : Orientation::portrait;
}

Vec2 Monkey::Anywhere() {
    // On the empty screen each place is the origin.
    return Vec2{random_.Float({0, 1}), random_.Float({0, 1})} * Vec2(session_.GetDisplay().size);
}

}  // namespace zomilo
