/*
 * Plays the menus through the input layer and watches the scene to learn when a menu will take
 * more. The public actions are translated into keys, taps, swipes or gamepad buttons according to
 * the player's hands, then wait a fixed time or until MenuIsReady holds. Wheels and screens are
 * looked up in the active scene at each use and not remembered, since accepting an entry may
 * replace them.
 */
#include "playtest/menu_player.h"

#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

// Seconds: until a step is over, and until a menu must be ready.
constexpr float kStepTime = 0.35f;
constexpr float kPatience = 20;

// Parts of the field's width.
constexpr float kSideTap = 0.4f;
constexpr float kSwipeSpeed = 0.04f;
// Four frames at 0.04 each make a swipe of 0.16 of the field's width.
constexpr int kSwipeFrames = 4;

// Searches depth first, with an object before its children. An inactive object hides everything
// below it, but one whose component does not fit is still searched further down. Gives null if
// nothing fits.
template <class T>
T* FindActive(Object& object, const std::function<bool(const T&)>& fits) {
    if (!object.Active()) return nullptr;
    T* found = object.Find<T>();
    if (found && fits(*found)) return found;
    for (const auto& child : object.Children()) {
        if ((found = FindActive<T>(*child, fits))) return found;
    }
    return nullptr;
}

// Never ready during a transition. The main menu counts as ready by its scene name alone;
// elsewhere an active screen must be taking input.
bool MenuIsReady() {
    if (!sceneChangeController || sceneChangeController->transitioning) return false;
    return sceneChangeController->currentScene == "MMU" ||
           FindActive<MenuScreen>(Scenes::Get().ActiveRoot(),
                                  [](const MenuScreen& screen) { return screen.inputActive; });
}

}  // namespace

WheelController& MenuPlayer::Wheel() {
    auto* wheel = FindActive<WheelController>(Scenes::Get().ActiveRoot(), [](const WheelController&) { return true; });
    if (!wheel) throw std::runtime_error("no wheel is on show");
    return *wheel;
}

void MenuPlayer::Move(int steps) {
    // Zero steps do nothing; -2 makes two steps to the left, each with its own wait.
    for (int i = 0; i < std::abs(steps); ++i) {
        Step(steps > 0 ? 1 : -1);
        session_.Wait(kStepTime);
    }
}

void MenuPlayer::TurnTo(int entry) {
    for (size_t moves = 0; Wheel().selection != entry; ++moves) {
        // Bounds the search to one round: on a wheel of five entries it gives up after five moves,
        // having looked at each selection on the way.
        if (moves == Wheel().entries.size()) throw std::runtime_error(fmt::format("the wheel has no entry {}", entry));
        Move(1);
    }
}

void MenuPlayer::Accept() {
    PressAccept();
    Settle();
}

void MenuPlayer::Cancel() {
    Push({hands_ == Hands::gamepad ? Control::padCancel : Control::backspace});
    Settle();
}

void MenuPlayer::Choose(std::initializer_list<int> entries) {
    // Each number refers to the wheel on show at that moment, which may be a different one after
    // an Accept.
    for (const int entry : entries) {
        TurnTo(entry);
        Accept();
    }
}

void MenuPlayer::PressAccept() {
    switch (hands_) {
        case Hands::keys: return Push({Control::enter});
        case Hands::arrows: return Push({Control::leftArrow, Control::rightArrow});
        case Hands::taps:
        case Hands::swipes: return session_.Tap(OnField(0));
        case Hands::gamepad: return Push({Control::padAccept});
    }
}

void MenuPlayer::Settle() {
    if (!session_.WaitFor(MenuIsReady, kPatience)) throw std::runtime_error("no menu took input");
    session_.Wait(sceneChangeController->currentScene == "MMU" ? kInputDelay : kStepTime);
}

void MenuPlayer::Step(int direction) {
    switch (hands_) {
        case Hands::keys:
        case Hands::arrows: return Push({direction > 0 ? Control::rightArrow : Control::leftArrow});
        case Hands::taps: return session_.Tap(OnField(float(direction) * kSideTap));
        // The finger goes against the step: to move to the right, it drags to the left.
        case Hands::swipes: return Swipe(-direction);
        case Hands::gamepad: return Push({direction > 0 ? Control::padRightBumper : Control::padLeftBumper});
    }
}

void MenuPlayer::Push(std::initializer_list<Control> controls) {
    // All controls change before the frames run, so two arrows go down together and count as both
    // at once. The second pass releases them, which makes four frames in all.
    for (const bool held : {true, false}) {
        for (const Control control : controls) Input::Get().Set(control, float(held));
        session_.Step(2);
    }
}

void MenuPlayer::Swipe(int direction) {
    for (int frame = 0; frame < kSwipeFrames; ++frame) {
        session_.TouchAt(OnField(float(direction * frame) * kSwipeSpeed));
        session_.Step();
    }
    // Lifts one stride beyond the last touch: to the right, touches at 0, 0.04, 0.08 and 0.12 end
    // with a lift at 0.16.
    session_.LiftAt(OnField(float(direction * kSwipeFrames) * kSwipeSpeed));
    session_.Step();
}

Vec2 MenuPlayer::OnField(float across) const {
    const Vec2 screen = session_.GetDisplay().size;
    // The field is as wide as the screen's shorter side and centred across it. On 1920x1080, 0.4
    // gives x = 960 + 432 = 1392 and y = 540.
    const float side = std::min(screen.x, screen.y);
    return {screen.x / 2 + across * side, side / 2};
}

}  // namespace zomilo
