/*
 * Sends made-up keys, clicks, touches and gamepad input through SDL and the device layer into a
 * running game, and checks that the menu answers. Each kind of device supplies functions that
 * press or release a control, and one shared walk uses them to turn the menu's wheel and open the
 * settings. Events wait in SDL's queue until the next poll, so nothing happens before frames are
 * run.
 */
#include <gtest/gtest.h>

#include "platform/sdl_devices.h"
#include "playtest/menu_player.h"
#include "shell/main_menu.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

// The main menu of a first start on a phone, worked through SDL's own events in a window that needs no display.
class Devices : public testing::Test {
  protected:
    void SetUp() override {
        // The driver has to be chosen before the window is opened. The hint lets gamepad events
        // through although this window never gets the focus.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        window = SdlWindow::Open("zomilo", true);
        ASSERT_TRUE(window) << SDL_GetError();
        game.emplace(Host{.files = files, .dataFolder = folder.Path() / "data", .installFolder = folder.Path()},
                     *window, GameOptions{});
        devices.emplace(game->GetEngine(), *window);
        // Gives the game time to get from its start to the main menu, which the next line insists
        // on.
        Run(2.5f);
        ASSERT_EQ(sceneChangeController->currentScene, "MMU");
    }

    void Run(float seconds) {
        for (int frame = 0; frame < Session::FramesIn(seconds); ++frame) {
            // Polled before the step, so that what has been pushed counts in this very frame.
            devices->Poll();
            game->Step();
        }
    }

    // A control is a function that presses it or lets it go.
    using Press = std::function<void(bool down)>;
    // The control is held for several frames so that the game sees it down, and the longer wait
    // afterwards lets the wheel or the scene change finish.
    void Work(const Press& press) {
        press(true);
        Run(0.1f);
        press(false);
        Run(0.5f);
    }
    void ExpectToReachTheSettings(const Press& left, const Press& right, const Press& accept) {
        Work(left);
        EXPECT_EQ(MenuPlayer::Wheel().selection, MMUWheelController::kRotation);
        // The first step to the right undoes the one to the left, the second goes one past the
        // start, and that entry leads to the settings.
        Work(right);
        Work(right);
        Work(accept);
        EXPECT_EQ(sceneChangeController->currentScene, "SET");
    }

    // The order matters: members are destroyed from the last to the first, so the devices go
    // before the game and the window they refer to, and the game before its window and files.
    TemporaryFolder folder;
    FileSystem files;
    std::unique_ptr<SdlWindow> window;
    std::optional<Game> game;
    std::optional<SdlDevices> devices;
};

TEST_F(Devices, Keys) {
    const auto key = [](SDL_Scancode code) {
        return [code](bool down) {
            SDL_Event event{.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.scancode = code}}};
            SDL_PushEvent(&event);
        };
    };
    ExpectToReachTheSettings(key(SDL_SCANCODE_A), key(SDL_SCANCODE_RIGHT), key(SDL_SCANCODE_RETURN));
}

TEST_F(Devices, Mouse) {
    const auto click = [this](Vec2 fraction) {
        // SDL reports the mouse in whole points of the window, so the fraction is converted once,
        // here. The touches below stay fractions, as SDL gives those from 0 to 1.
        return [point = glm::ivec2(fraction * window->SizeInPoints())](bool down) {
            SDL_Event event{.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                       .button = SDL_BUTTON_LEFT,
                                       .x = point.x,
                                       .y = point.y}};
            SDL_PushEvent(&event);
        };
    };
    ExpectToReachTheSettings(click({0.1f, 0.3f}), click({0.75f, 0.8f}), click({0.5f, 0.3f}));
}

TEST_F(Devices, Touches) {
    const auto touch = [](Vec2 fraction) {
        return [fraction](bool down) {
            SDL_Event event{
                .tfinger = {
                    .type = down ? SDL_FINGERDOWN : SDL_FINGERUP, .fingerId = 77, .x = fraction.x, .y = fraction.y}};
            // The event may be a local variable, because SDL copies it into its queue.
            SDL_PushEvent(&event);
        };
    };
    ExpectToReachTheSettings(touch({0.25f, 0.8f}), touch({0.9f, 0.3f}), touch({0.5f, 0.3f}));
}

TEST_F(Devices, AGamepadThatIsPluggedInLaterAndLetsGoWhenItIsPulledOut) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The new pad is noticed and opened during these frames. Without them SDL would find no open
    // joystick for its id.
    Run(0.1f);
    SDL_Joystick* const pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(pad);

    const auto button = [pad](SDL_GameControllerButton which) {
        return [=](bool down) { SDL_JoystickSetVirtualButton(pad, which, down); };
    };
    // A worn stick does not reach its end.
    const auto stickLeft = [pad](bool down) {
        // About -0.885 of the full way. The game's own input takes no direction from a stick that
        // stands at less than 1, so the device layer has to make up the difference.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, down ? -29000 : 0);
    };
    ExpectToReachTheSettings(stickLeft, button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), button(SDL_CONTROLLER_BUTTON_A));

    stickLeft(true);
    Run(0.1f);
    EXPECT_TRUE(Input::Get().Held(Control::padStick1X));
    // The stick is still held to the left when the pad goes, and no event releases it. The control
    // must come back to rest all the same, or the menu would keep turning.
    SDL_JoystickDetachVirtual(index);
    Run(0.1f);
    EXPECT_FALSE(Input::Get().Held(Control::padStick1X));
}

}  // namespace
}  // namespace zomilo
