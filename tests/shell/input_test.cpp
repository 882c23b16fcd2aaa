/*
 * Checks how keys, gamepads, fingers and the mouse become the flags that the game reads. A test
 * sets raw controls, runs a frame and compares the names of the flags set in it, so a missing flag
 * and a surplus one both fail. Gestures are played over several frames and reduced to the changes
 * they cause. Points are given in pixels from the top left of the screen, where the phone's is 540
 * wide and 960 high. The last test looks at the on-screen buttons themselves.
 */
#include "shell/on_screen_button.h"
#include "shell_fixture.h"

namespace zomilo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In a scene where input has no consequences.
class InputFixture : public ShellFixture {
  protected:
    void BootIdle(glm::ivec2 screen = kPhoneScreen) {
        Boot(Build::phone, screen);
        Open("NOT");
        // Keeps the start and exit controls from opening the pause menu, so that a test can set
        // them freely.
        sceneChangeController->pausableScene = false;
    }

    // Runs a frame, and names the flags that it has set.
    std::string Frame() {
        session->Step();
        const GlobalInput& input = *globalInput;
        const std::pair<bool, const char*> flags[] = {
            {input.left, "left"},
            {input.right, "right"},
            {input.acceptDown, "accept"},
            {input.cancelDown, "cancel"},
            {input.exitDown, "exit"},
            {input.startDown, "start"},
            {input.arrowsAcceptDown, "both"},
            {input.touchButtonScreenLeft, "tap-left"},
            {input.touchButtonScreenMiddle, "tap-middle"},
            {input.touchButtonScreenRight, "tap-right"},
            {input.swipeScreenLeft, "swipe-left"},
            {input.swipeScreenRight, "swipe-right"},
        };
        // The names are joined in the order of the table, so an expected string has to list them
        // in that order too.
        std::string names;
        for (const auto& [set, name] : flags) {
            if (set) names += (names.empty() ? "" : " ") + std::string(name);
        }
        return names;
    }
};

using Keys = InputFixture;

TEST_F(Keys, EveryBindingSetsItsFlagAndOnlyADirectionStaysSet) {
    using enum Control;
    const std::tuple<Control, float, std::string> kCases[] = {
        {leftArrow, 1, "left"},        {rightArrow, 1, "right"},     {KeyFor('a'), 1, "left"},
        {KeyFor('d'), 1, "right"},     {leftShift, 1, "left"},       {rightShift, 1, "right"},
        {padLeftBumper, 1, "left"},    {padRightBumper, 1, "right"}, {padLeftTrigger, 1, "left"},
        {padRightTrigger, 1, "right"}, {padStick1X, -1, "left"},     {padStick2X, 1, "right"},
        {padDpadX, -1, "left"},        {padStick1X, 0.99f, ""},      {padStick1Y, 1, ""},
        {space, 1, "accept"},          {enter, 1, "accept"},         {padAccept, 1, "accept"},
        {backspace, 1, "cancel"},      {padCancel, 1, "cancel"},     {escape, 1, "exit"},
        {padStart, 1, "start"},
    };
    BootIdle();
    for (const auto& [control, value, flag] : kCases) {
        SCOPED_TRACE(int(control));
        Input::Get().Set(control, value);
        EXPECT_EQ(Frame(), flag);
        // The control is still down in this second frame. A direction goes on, for steering, while
        // the other flags last a single frame, so one press is not taken twice.
        EXPECT_EQ(Frame(), flag == "left" || flag == "right" ? flag : "");
        Input::Get().Set(control, 0);
        EXPECT_EQ(Frame(), "");
    }
    // Alt and Enter together switch to full screen and must not accept anything as well.
    Input::Get().Set(leftAlt, 1);
    Input::Get().Set(enter, 1);
    EXPECT_EQ(Frame(), "");
}

TEST_F(Keys, TheSecondDirectionMayComeUpToFourFramesLate) {
    BootIdle();
    for (const auto& [late, flags] : {std::pair{0, "left right both"}, {4, "left right both"}, {5, "left right"}}) {
        session->Hold(Button::right);
        // The first direction is alone for this many frames. With 0 both arrive in the same frame,
        // with 4 they still count as pressed together, and with 5 they are just two directions.
        session->Step(late);
        session->Hold(Button::left);
        EXPECT_EQ(Frame(), flags) << late;
        session->Release(Button::left);
        session->Release(Button::right);
        // Leaves both released for longer than the allowed delay, so that one case does not run
        // into the next.
        session->Step(10);
    }
}

TEST_F(Keys, APartOfTheGamepadThatIsStuckAtTheStartIsIgnored) {
    // A new session, so that both controls are already on in its very first frame. The trigger is
    // let go after four frames and stays in use. The stick never moves, is reported in the log,
    // and is then ignored although it still stands at 1.
    session.emplace();
    Input::Get().Set(Control::padStick1X, 1);
    Input::Get().Set(Control::padLeftTrigger, 1);
    session->Step(4);
    Input::Get().Set(Control::padLeftTrigger, 0);
    session->Step(20);
    EXPECT_THAT(log, testing::Contains(testing::StartsWith("Stick1 malfunctioning. Strikes: ")));
    EXPECT_EQ(Frame(), "");

    Input::Get().Set(Control::padLeftTrigger, 1);
    EXPECT_EQ(Frame(), "left");
}

// On the phone's screen the field is the top 540 pixels, a unit is 120, and the buttons share the rest.
class Pointers : public InputFixture {
  protected:
    // A press that rests two frames at each point and ends at the last. Returns each change of the flags.
    std::vector<std::string> Gesture(std::initializer_list<Vec2> path, bool mouse = false) {
        std::vector<std::string> seen;
        std::string before;
        const auto watch = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                const std::string flags = Frame();
                // A flag that stays set is noted once, and a frame without flags resets the
                // comparison. The same flag after a gap is therefore noted again.
                if (flags != std::exchange(before, flags) && !flags.empty()) seen.push_back(flags);
            }
        };
        for (const Vec2 point : path) {
            mouse ? PressMouseAt(point) : session->TouchAt(point);
            // Two frames at each point let the game see the pointer both arrive and rest there.
            watch(2);
        }
        mouse ? Input::Get().Set(Control::mouseLeft, 0) : session->LiftAt(std::rbegin(path)[0]);
        // A tap is known only after the release, so the watch goes on for a few more frames.
        watch(8);
        return seen;
    }

  private:
    static void PressMouseAt(Vec2 point) {
        // Input counts y from the bottom, while the paths count it from the top.
        Input::Get().MoveMouse({point.x, float(Screen::Get().Height()) - point.y});
        Input::Get().Set(Control::mouseLeft, 1);
    }
};

TEST_F(Pointers, AFingerAndTheMouseTapTheFieldAndHoldTheButtons) {
    BootIdle();
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "finger");
        // The left edge of the field ends between 130 and 140 pixels.
        EXPECT_THAT(Gesture({{130, 270}}, mouse), ElementsAre("tap-left"));
        EXPECT_THAT(Gesture({{140, 270}}, mouse), ElementsAre("tap-middle"));
        EXPECT_THAT(Gesture({{410, 530}}, mouse), ElementsAre("tap-right"));
        // From one button to the other, but neither onto the field nor off it.
        EXPECT_THAT(Gesture({{130, 550}, {400, 900}, {400, 530}}, mouse), ElementsAre("left", "right"));
        // A press that begins on the field stays with it. Sliding down by ten pixels crosses onto
        // the button, which turns it into neither a tap nor a direction.
        EXPECT_THAT(Gesture({{130, 535}, {130, 545}}, mouse), IsEmpty());
    }
}

TEST_F(Pointers, ASwipeCountsOnceInEachDirectionAndIsNoTap) {
    BootIdle();
    // The first 60 pixels, half a unit, are a swipe, and the next 60 in the same direction add
    // nothing. Turning back makes a second swipe, to the other side.
    EXPECT_THAT(Gesture({{200, 270}, {260, 270}, {320, 270}, {200, 270}}), ElementsAre("swipe-right", "swipe-left"));
    // The finger moves 42 pixels to the side, too few for a swipe, but about 59 in all, too many
    // for a tap.
    EXPECT_THAT(Gesture({{200, 270}, {242, 228}}), IsEmpty());
    EXPECT_THAT(Gesture({{200, 270}, {220, 270}}), ElementsAre("tap-middle"));

    // The mouse has further to go.
    EXPECT_THAT(Gesture({{200, 270}, {250, 270}}, true), ElementsAre("tap-middle"));
    // For the mouse 50 pixels are still a tap and 130 are a swipe. With 100 it is neither.
    EXPECT_THAT(Gesture({{200, 270}, {300, 270}}, true), IsEmpty());
    EXPECT_THAT(Gesture({{330, 270}, {200, 270}}, true), ElementsAre("swipe-left"));
}

TEST_F(Pointers, WithoutRoomForButtonsTheSidesOfTheFieldStandInForAFinger) {
    // A square screen is filled by the field, so there is no margin for buttons.
    BootIdle({800, 800});
    EXPECT_THAT(Gesture({{100, 400}}), ElementsAre("left"));
    EXPECT_THAT(Gesture({{400, 400}}), ElementsAre("tap-middle"));
    // The mouse still taps at the side of the field, and so does a finger once the game is paused.
    EXPECT_THAT(Gesture({{700, 400}}, true), ElementsAre("tap-right"));
    pauseController->paused = true;
    EXPECT_THAT(Gesture({{100, 400}}), ElementsAre("tap-left"));
}

TEST_F(Pointers, FourFingersCountAndAFifthDoesNot) {
    BootIdle();
    Input& input = Input::Get();
    // Four fingers lie on the left button. The fifth is on the right one and would set that
    // direction if it counted. When the fourth moves there instead, it does, and still early
    // enough to count as both together.
    for (int finger = 0; finger < 4; ++finger) input.PutFinger(finger, {100, 100});
    input.PutFinger(4, {400, 100});
    EXPECT_EQ(Frame(), "left");
    input.PutFinger(3, {400, 100});
    EXPECT_EQ(Frame(), "left right both");
}

TEST_F(Pointers, TheButtonsLookPressedOnlyWhileTheyAreOnAndThereIsSomethingToSteer) {
    const auto look = [this](const OnScreenButton& button) {
        // The animator needs these frames to follow a change of the controls.
        session->Step(2);
        return button.object().Get<Animator>().StateName();
    };
    BootIdle();
    session->Hold(Button::left);
    EXPECT_EQ(look(*buttonLeftController), "pressed");
    EXPECT_EQ(look(*buttonRightController), "enabled");

    pauseController->inCinematic = true;
    EXPECT_EQ(look(*buttonLeftController), "disabled");
    // In a cinematic there is nothing to steer, but the pause menu on top of it can be steered
    // again. The left button is held down all the while.
    pauseController->paused = true;
    EXPECT_EQ(look(*buttonLeftController), "pressed");
    buttonLeftController->HideButton();
    // Hiding the button ends its pressed look even though the control is still held.
    EXPECT_EQ(look(*buttonLeftController), "enabled");
}

}  // namespace
}  // namespace zomilo
