#pragma once

#include <gtest/gtest.h>

#include "core/global_control.h"
#include "minigames/common/player_controller.h"
#include "playtest/session.h"
#include "playtest/voices.h"
#include "runs/minigames_controller.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {

// The real game at its main menu, with two minigames and every track unlocked.
class RunFixture : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session.Boot());
        globalControl->UnlockMinigame("MTO");
        globalControl->UnlockMinigame("SQD");
        globalControl->UnlockAllTracks();
    }

    static void StartBatch(bool stats = true) {
        globalControl->mode = Mode::normal;
        globalAudio->ClearMusic();
        minigamesController->StartMinigames(stats);
    }
    static void StartEndless() {
        globalControl->mode = Mode::endless;
        globalAudio->ClearMusic();
        minigamesController->StartEndlessMode();
    }

    // Plays until the condition holds, with a player that nothing can hit, and returns how long that took.
    float SecondsUntil(const std::function<bool()>& condition) {
        const int64_t first = Time::Frame();
        EXPECT_TRUE(session.WaitFor(
            [&] {
                if (playerController) playerController->hit = true;
                return condition();
            },
            120));
        return float(Time::Frame() - first) * Time::kStep;
    }
    void Play(float seconds) {
        const int64_t last = Time::Frame() + Session::FramesIn(seconds);
        SecondsUntil([last] { return Time::Frame() >= last; });
    }

    static bool CurtainClosing() { return sceneChangeController->inTransition; }
    static bool CurtainOpen() { return !sceneChangeController->transitioning; }

    Session session;
};

}  // namespace zomilo
