/*
 * Pauses a running game and checks what stands still, which entries are offered and what each way
 * out leaves behind. Most tests start an endless run, open the menu and turn its wheel to an
 * entry, in that order, because each step relies on the state the one before it reached. Films,
 * stocks and the prize machine are set directly on the shared controllers instead of being played
 * up to. Waits run in real time, which goes on while the game's own time is stopped.
 */
#include "persistence/preference_keys.h"
#include "runs/minigames_controller.h"
#include "shell/prize_machine_link.h"
#include "shell_fixture.h"

namespace zomilo {
namespace {

using testing::ElementsAre;
using enum PauseController::Entry;

class Pause : public ShellFixture {
  protected:
    // With nothing unlocked, a run plays the fallback, in which nothing can hit.
    void StartEndless(Build build = Build::phone, glm::ivec2 screen = kPhoneScreen) {
        Boot(build, screen);
        globalControl->mode = Mode::endless;
        minigamesController->StartEndlessMode();
        ASSERT_TRUE(session->Until("NOT"));
    }
    // The first wait is there because a press right after a resume is ignored, and the second
    // because the new menu ignores an early choice. A failed assertion leaves this helper but not
    // the test that called it.
    void OpenMenu() {
        session->Wait(0.3f);
        session->Press(Button::exit);
        ASSERT_TRUE(pauseController->paused);
        session->Wait(0.2f);
    }
    void TurnRight() {
        session->Press(Button::right);
        session->Wait(0.3f);
    }
    void Choose(int entry) {
        // Four turns are the limit, so an entry that is not offered ends the search, and enter
        // then takes whatever is selected. The choice is still under way on return, so callers
        // wait for its effect.
        for (int turns = 0; turns < 4 && Entry() != entry; ++turns) TurnRight();
        Hit(Control::enter);
    }

    static int Entry() { return pauseController->Wheel().selection; }
    static bool Resumed() { return !pauseController->paused; }
};

TEST_F(Pause, StopsTimeAndMusicAndSavesUntilThePlayerContinues) {
    StartEndless();
    const int saves = globalControl->timesSaved;
    session->Tap({270, 270});
    ASSERT_TRUE(pauseController->paused);
    EXPECT_EQ(globalControl->timesSaved, saves + 1);
    EXPECT_FALSE(globalInput->gameInputActive);

    // Too early to count.
    session->Press(Button::accept);
    // The music's position is read after the early accept. Had that press counted, the run would
    // have resumed within the two seconds and both checks below would fail.
    const float musicTime = minigamesController->currentAudioSource->Seconds();
    session->Wait(2);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(minigamesController->currentAudioSource->Seconds(), musicTime);

    Choose(kContinue);
    EXPECT_NEAR(SecondsUntil(Resumed), 0.75f, 3 * kAFrame);
    EXPECT_TRUE(minigamesController->currentAudioSource->IsPlaying());
    EXPECT_TRUE(globalInput->gameInputActive);

    // Too early again.
    session->Press(Button::exit);
    EXPECT_TRUE(Resumed());
    OpenMenu();
}

TEST_F(Pause, IsRefusedDuringACurtainALoadAndTheEndOfASurvivalRun) {
    const std::function<void()> kObstacles[] = {
        [] { sceneChangeController->ManualTransitionIn(CurtainType::title); },
        [] { sceneChangeController->LoadSceneInBackground("NOT"); },
        [] { minigamesController->EndSurvival(); },
    };
    for (const auto& obstacle : kObstacles) {
        // A new game for each obstacle keeps one curtain or load from blocking the next round. The
        // number printed on failure is the obstacle's index, from 0 to 2.
        StartEndless();
        obstacle();
        session->Press(Button::exit);
        EXPECT_TRUE(Resumed()) << &obstacle - kObstacles;
    }
}

TEST_F(Pause, OffersSkipWhereThereIsSomethingToSkipAndRotationOnPhones) {
    const auto round = [this](Build build, bool inFilm) {
        StartEndless(build);
        pauseController->inCinematic = inFilm;
        OpenMenu();
        std::vector<int> entries;
        // The wheel opens on kContinue, so the entry is noted before the first turn. The loop ends
        // when the wheel has come round to it again.
        do {
            entries.push_back(Entry());
            TurnRight();
        } while (Entry() != kContinue);
        return entries;
    };
    EXPECT_THAT(round(Build::phone, false), ElementsAre(kContinue, kExit, kRotation));
    EXPECT_THAT(round(Build::desktop, true), ElementsAre(kContinue, kSkip, kExit));
}

TEST_F(Pause, ASkippedFilmGoesOnAtOnceAndCannotBePausedAgain) {
    StartEndless();
    pauseController->inCinematic = true;
    OpenMenu();
    Choose(kSkip);
    EXPECT_TRUE(pauseController->skip);
    EXPECT_NEAR(SecondsUntil(Resumed), 0.25f, 2 * kAFrame);

    // Half a second is longer than the wait in OpenMenu, so the refusal below comes from the
    // skipped film and not from the brief deafness after a resume.
    session->Wait(0.5f);
    session->Press(Button::exit);
    EXPECT_TRUE(Resumed());
}

TEST_F(Pause, LosingTheFocusTakesBackAContinueOnEveryFrameUntilItsEnd) {
    StartEndless();
    OpenMenu();
    // The focus is lost one frame later on each pass, up to frame 44 after a normal continue and
    // frame 15 in a film, where the run resumes sooner. All passes share one menu, so each needs
    // the one before it to have been taken back.
    for (const auto& [inFilm, frames] : {std::pair{false, 45}, {true, 16}}) {
        pauseController->inCinematic = inFilm;
        for (int frame = 0; frame < frames; ++frame) {
            Choose(kContinue);
            session->Step(frame);
            session->SetFocus(false);
            // A continue that was merely delayed by the lost focus would come through within this
            // second.
            ASSERT_FALSE(session->WaitFor(Resumed, 1)) << "frame " << frame << (inFilm ? " in a film" : "");
            session->SetFocus(true);
        }
    }
    // After all those cancelled attempts, an undisturbed continue still has to work.
    Choose(kContinue);
    EXPECT_TRUE(session->WaitFor(Resumed, 1));
}

TEST_F(Pause, BackLeavesTheRunOnAPhoneAndContinuesOnADesktop) {
    for (const auto& [build, scene] : {std::pair{Build::phone, "MMU"}, {Build::desktop, "NOT"}}) {
        StartEndless(build);
        OpenMenu();
        session->Press(Button::exit);
        // This is long enough for either outcome. The pause ends both times, so the scene is what
        // tells leaving from continuing.
        session->Wait(1.5f);
        EXPECT_TRUE(Resumed());
        EXPECT_EQ(Scenes::Get().ActiveName(), scene);
    }
}

TEST_F(Pause, LeavingEndlessPlayCapsTheStockAndReturnsToItsEntryWithTheMenuMusic) {
    StartEndless();
    OpenMenu();
    globalControl->marbles = 1200;
    globalControl->alternateMarbles = 5;
    Choose(kExit);
    EXPECT_TRUE(pauseController->exiting);
    ASSERT_TRUE(session->Until("MMU"));

    // 1200 is cut to 999, and the 5 alternate marbles are cleared.
    EXPECT_EQ(globalControl->marbles, 999);
    EXPECT_EQ(globalControl->alternateMarbles, 0);
    EXPECT_EQ(Selection(), MainMenu::kEndless);
    EXPECT_EQ(Playing("shell/music/menu-loop").size(), 1u);
    EXPECT_FALSE(minigamesController->playing);
    EXPECT_FALSE(pauseController->exiting);
}

TEST_F(Pause, LeavingAJackpotKeepsTheUnshotMarblesAndEmptiesTheBar) {
    struct Machine final : PrizeMachineLink {
        int MarblesRemaining() const override { return 17; }
        bool ManagingJackpot() const override { return true; }
        bool SlotsProgressSpent() const override { return false; }
        int MarblesInRoll() const override { return 0; }
        void SettleRoll() override {}
        bool LaunchersTakeInput() const override { return false; }
    };
    Boot();
    Open("NOT");
    // The scene has to be open first, because the machine is added to the active scene's root.
    prizeMachineLink = &Scenes::Get().ActiveRoot().Add<Machine>();
    globalControl->mode = Mode::normal;
    globalControl->slotsProgress = 3;
    OpenMenu();
    Choose(kExit);
    // There is no wait after the choice, so the 17 marbles must be credited as soon as Exit is
    // taken and not when the menu scene arrives.
    EXPECT_EQ(globalControl->marbles, 17);
    EXPECT_EQ(globalControl->slotsProgress, 0);
}

TEST_F(Pause, TheRotationLockIsStoredAndAFreeScreenFollowsTheDevice) {
    StartEndless();
    OpenMenu();
    Choose(kRotation);
    session->GetDisplay().deviceOrientation = Orientation::landscapeLeft;
    // Three seconds is more than the 2.1 a free screen gets below, so a screen still in portrait
    // is locked and not just slow to turn.
    session->Wait(3);
    EXPECT_EQ(Preferences::Get().GetInt(pref::kRotation), 0);
    EXPECT_EQ(Screen::Get().orientation, Orientation::portrait);

    Choose(kRotation);
    EXPECT_EQ(Preferences::Get().GetInt(pref::kRotation), 1);
    EXPECT_EQ(Screen::Get().orientation, Orientation::landscapeLeft);

    // The unknown orientation comes second, so passing means that the screen kept landscapeRight
    // from the round before.
    for (const Orientation device : {Orientation::landscapeRight, Orientation::unknown}) {
        session->GetDisplay().deviceOrientation = device;
        session->Wait(2.1f);
        EXPECT_EQ(Screen::Get().orientation, Orientation::landscapeRight);
    }
}

TEST_F(Pause, OnASquareScreenATapAtTheSideTurnsTheWheelOnce) {
    StartEndless(Build::phone, {800, 800});
    OpenMenu();
    session->TouchAt({750, 400});
    session->Wait(0.1f);
    session->LiftAt({750, 400});
    session->Wait(1);
    // kExit is one turn from kContinue. If the touch and the lift each turned the wheel, it would
    // stand on kRotation.
    EXPECT_EQ(Entry(), kExit);
}

}  // namespace
}  // namespace zomilo
