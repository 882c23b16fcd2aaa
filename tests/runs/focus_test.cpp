#include "run_fixture.h"

namespace zomilo {
namespace {

// A run in which the focus is lost at every frame of the second after the pause menu's continue, as a call or a
// notification that comes just after a resume.
class FocusLost : public RunFixture, public testing::WithParamInterface<Mode> {
  protected:
    void Start() {
        if (GetParam() == Mode::normal) return StartBatch();
        globalControl->mode = Mode::survival;
        minigamesController->StartSurvival("SQD");
    }
    // Well inside a minigame, so that no switch falls in the second that follows, and once the key opens the menu.
    void PauseInsideAMinigame() {
        Play(0.25f);
        SecondsUntil([] {
            const float clock = minigamesController->currentMusicTime;
            return CurtainOpen() && playerController && clock > 1 && clock < 7;
        });
        session.Press(Button::start);
        ASSERT_TRUE(pauseController->paused);
    }
    void Continue() {
        session.Wait(0.2f);
        session.Press(Button::accept);
        ASSERT_TRUE(session.WaitFor([] { return !pauseController->paused; }, 2));
    }
};

TEST_P(FocusLost, AtAnyMomentAfterAResumePausesAndNothingGoesOn) {
    Start();
    for (int frame = 0; frame < Session::FramesIn(1); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        if (pauseController->paused) {
            ASSERT_NO_FATAL_FAILURE(Continue());
        }
        ASSERT_NO_FATAL_FAILURE(PauseInsideAMinigame());
        ASSERT_NO_FATAL_FAILURE(Continue());
        Play(float(frame) * Time::kStep);

        const int saves = globalControl->timesSaved;
        session.SetFocus(false);
        ASSERT_TRUE(pauseController->paused);
        EXPECT_EQ(globalControl->timesSaved, saves + 1);
        const float clock = minigamesController->currentMusicTime;
        const int hits = playerController->hits;
        session.Wait(5);
        EXPECT_EQ(minigamesController->currentMusicTime, clock);
        EXPECT_EQ(playerController->hits, hits);
        EXPECT_TRUE(minigamesController->playing);
        EXPECT_FALSE(minigamesController->endSurvival);
        session.SetFocus(true);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, FocusLost, testing::Values(Mode::normal, Mode::survival),
                         [](const auto& info) { return info.param == Mode::normal ? "Normal" : "Survival"; });

}  // namespace
}  // namespace zomilo
