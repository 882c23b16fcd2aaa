#pragma once

#include <gmock/gmock.h>

#include "core/global_control.h"
#include "engine/runtime.h"
#include "playtest/menu_player.h"
#include "playtest/voices.h"
#include "shell/global_input.h"
#include "shell/main_menu.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {

using MainMenu = MMUWheelController;

// A delay falls on the nearest frame.
inline constexpr float kAFrame = 1.01f * Time::kStep;

// The real game, started by each test on the device that it needs.
class ShellFixture : public testing::Test {
  protected:
    static constexpr glm::ivec2 kPhoneScreen{540, 960};

    // Runs to the main menu.
    void Boot(Build build = Build::phone, glm::ivec2 screen = kPhoneScreen) {
        session.emplace(Session::Options{.game = {.build = build}, .screen = screen});
        ASSERT_TRUE(session->Boot());
    }
    void Open(const std::string& scene) {
        sceneChangeController->LoadAndChangeScene(scene, CurtainType::title);
        ASSERT_TRUE(session->Until(scene));
    }

    // Real time, which goes on during a pause.
    float SecondsUntil(const std::function<bool()>& condition) {
        const int64_t first = Time::Frame();
        EXPECT_TRUE(session->WaitFor(condition, 20));
        return float(Time::Frame() - first) * Time::kStep;
    }
    // Holds it for one frame. The next frame lets it go.
    void Hit(Control control) {
        Input::Get().Set(control, 1);
        session->Step();
        Input::Get().Set(control, 0);
    }

    static bool CurtainOpen() { return !sceneChangeController->transitioning; }
    static bool CurtainOpening() { return sceneChangeController->outTransition; }
    static int Selection() { return MenuPlayer::Wheel().selection; }

    void TearDown() override {
        EXPECT_EQ(session->Errors(), expectedErrors);
        SetLogSink(std::move(sink_));
    }

    std::optional<Session> session;
    std::vector<std::string> log;
    int expectedErrors = 0;

  private:
    LogSink sink_ = SetLogSink([this](Severity severity, std::string_view line) {
        log.emplace_back(line);
        if (severity == Severity::error) fmt::print(stderr, "{}\n", line);
    });
};

}  // namespace zomilo
