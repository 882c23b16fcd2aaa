/*
 * Checks the timing of runs by stepping a real session and counting frames between events: a new
 * music source, a new scene, a curtain that closes or opens. The waits return the seconds that
 * passed, and one begins where the last ended, so their order is part of what is expected. In an
 * ordinary switch the curtain starts to close 9.75 seconds after the track began, the next track
 * starts at 10, and the scene changes behind the curtain after that. Pauses, hits and short,
 * stalled or absent tracks are then held against this schedule.
 */
#include <gmock/gmock.h>

#include "run_fixture.h"
#include "runs/heart_controller.h"

namespace zomilo {
namespace {

// A delay falls on the nearest frame.
constexpr float kAFrame = 1.01f * Time::kStep;

class Sequencer : public RunFixture {
  protected:
    // Every track starts on a source other than the one before, which is still ringing out.
    float SecondsUntilNextTrack() {
        // The source is noted at the call, so a track that began just before it does not count.
        // Two calls in a row therefore measure one whole track.
        const AudioSource* before = minigamesController->currentAudioSource;
        return SecondsUntil([before] { return minigamesController->currentAudioSource != before; });
    }
    // Compares names, so a scene that is followed by itself would go unnoticed. With two minigames
    // to choose from, this relies on the run alternating between them.
    float SecondsUntilNextScene() {
        const std::string before = Scenes::Get().ActiveName();
        return SecondsUntil([&] { return Scenes::Get().ActiveName() != before; });
    }
    void PlayBatchToItsEnd() {
        SecondsUntil([] { return !minigamesController->playing; });
    }
    // With no track enabled, a run plays blankTrack instead, which a test can then replace with a
    // clip of its own choice or with none.
    static void DisableTracks() { globalControl->enabledTracks = {}; }
};

TEST_F(Sequencer, ABatchIsNineMinigamesOfTenSecondsAndThenThePrizeMachine) {
    StartBatch();
    EXPECT_NEAR(SecondsUntilNextTrack(), 0.65f, kAFrame);
    // The first minigame is counted off one second after the start, 0.65 + 0.35. Its track is
    // already running by then, so these 0.35 seconds belong to the first minigame's ten.
    float opening = SecondsUntil([] { return minigamesController->remainingMinigames == 8; });
    EXPECT_NEAR(opening, 0.35f, kAFrame);

    for (int played = 1; played <= 9; ++played) {
        SCOPED_TRACE(played);
        opening += SecondsUntil(CurtainOpen);
        EXPECT_EQ(Scenes::Get().ActiveName(), minigamesController->selectedMinigames[size_t(played - 1)]);
        // Each of the two is played for the first time once.
        EXPECT_EQ(globalControl->gameLevel.IgnoresXp(), played <= 2);

        // Both parts together run from the start of the track to the closing of the curtain. In
        // the first round the 0.35 seconds of the opening are included, and the exchange clears
        // them so that the next round adds up from zero. With the 0.25 seconds until the next
        // track this makes ten.
        EXPECT_NEAR(std::exchange(opening, 0) + SecondsUntil(CurtainClosing), 9.75f, 1e-3);
        EXPECT_EQ(minigamesController->remainingMinigames, 9 - played);
        EXPECT_NEAR(SecondsUntilNextTrack(), 0.25f, 1e-3);
    }

    // The ninth switch starts one more track as well, and the run is over by the time it is seen.
    EXPECT_FALSE(minigamesController->playing);
    EXPECT_TRUE(globalControl->backFromMinigames);
    EXPECT_EQ(minigamesController->survivedMinigames, 9);
    EXPECT_EQ(minigamesController->minigameChooser.recentlyUsedMinigames, minigamesController->selectedMinigames);
    EXPECT_LT(SecondsUntil([] { return sceneChangeController->currentScene == "PCK"; }), 0.1f);
}

TEST_F(Sequencer, ABatchAfterAFilmOpensMoreSlowlyAndWithTheTheme) {
    minigamesController->firstMusic = true;
    StartBatch(false);
    // Half a second more than the 0.65 of an ordinary batch. The first switch thus comes 1.15 + 10
    // = 11.15 seconds after the start, while the watchdog's eleven seconds count from the start of
    // the track.
    EXPECT_NEAR(SecondsUntilNextTrack(), 1.15f, kAFrame);
    EXPECT_EQ(minigamesController->currentAudioSource->Clip(), globalControl->tracks[kThemeTrack]);
    EXPECT_NEAR(SecondsUntil([] { return minigamesController->remainingMinigames == 8; }), 0.35f, kAFrame);
    // Its track ends more than eleven seconds after the start, which must not wake the watchdog.
    EXPECT_NEAR(0.35f + SecondsUntilNextTrack(), 10, kAFrame);
}

// What a batch ends with, and the awards that must follow. The cases sit on both sides of each
// limit: 49 and 50 marbles without a hit, 69 and 70 with one. A hit rules out the first award but
// not the second.
struct BatchEnd {
    int marbles;
    int minigamesHit;
    bool flawlessAward;
    bool richAward;
};
class BatchAwards : public Sequencer, public testing::WithParamInterface<BatchEnd> {};

TEST_P(BatchAwards, FollowTheMarblesAndTheHits) {
    StartBatch();
    // The prize machine starts to load behind the last curtain, when the count of survived
    // minigames is complete but the run has not ended. Hits taken off here are still seen by the
    // awards.
    SecondsUntil([] { return sceneChangeController->loadingScene == "PCK"; });
    minigamesController->survivedMinigames -= GetParam().minigamesHit;
    SecondsUntil([this] {
        // Written again in each frame, so that this is the number in place when the run ends,
        // whatever the game does to it before.
        globalControl->marbles = GetParam().marbles;
        return !minigamesController->playing;
    });
    EXPECT_EQ(globalControl->_222, GetParam().flawlessAward);
    EXPECT_EQ(globalControl->_333, GetParam().richAward);
}
INSTANTIATE_TEST_SUITE_P(, BatchAwards,
                         testing::Values(BatchEnd{49, 0, false, false}, BatchEnd{50, 0, true, false},
                                         BatchEnd{69, 1, false, false}, BatchEnd{70, 1, false, true}));

TEST_F(Sequencer, AnEndlessRunSwitchesEveryTenSecondsAndStandsStillWhilePaused) {
    StartEndless();
    EXPECT_NEAR(SecondsUntilNextTrack(), 1.0f / 6, kAFrame);
    for (int played = 0; played < 11; ++played) EXPECT_NEAR(SecondsUntilNextTrack(), 10, 1e-3);

    // Stops 0.05 seconds short of the curtain, which is due at 9.75. The twenty seconds of the
    // pause are twice a whole turn, so a clock that ran on would have switched long before.
    Play(9.7f);
    const std::string scene = Scenes::Get().ActiveName();
    pauseController->TogglePause();
    session.Wait(20);
    ASSERT_TRUE(pauseController->paused);
    EXPECT_TRUE(CurtainOpen());

    pauseController->TogglePause();
    // What was left before the pause is left after it: 9.75 - 9.7 = 0.05.
    EXPECT_NEAR(SecondsUntil(CurtainClosing), 0.05f, kAFrame);
    EXPECT_NEAR(SecondsUntilNextTrack(), 0.25f, 1e-3);
    EXPECT_LT(SecondsUntil(CurtainOpen), 0.5f);
    EXPECT_NE(Scenes::Get().ActiveName(), scene);
    EXPECT_EQ(session.Errors(), 0);
}

TEST_F(Sequencer, AnEndlessRunOfOneMinigameOnlyChangesItsMusic) {
    globalControl->enabledMinigames["SQD"] = false;
    DisableTracks();
    StartEndless();
    SecondsUntilNextTrack();
    EXPECT_EQ(minigamesController->currentAudioSource->Clip(), minigamesController->blankTrack);

    EXPECT_NEAR(SecondsUntilNextTrack(), 10, 1e-3);
    // Taken once the first turn is over. A reload of the same minigame would keep its name, so the
    // root object is followed instead of the name.
    const Ref<Object> scene = &Scenes::Get().ActiveRoot();
    for (int track = 0; track < 3; ++track) {
        EXPECT_NEAR(SecondsUntilNextTrack(), 10, 1e-3);
        EXPECT_TRUE(CurtainOpen());
    }
    EXPECT_TRUE(scene);
}

TEST_F(Sequencer, SurvivalStaysInItsMinigameUntilTheFirstHit) {
    globalControl->alternateMarbles = 500;
    minigamesController->StartSurvival("SQD");
    EXPECT_EQ(globalControl->alternateMarbles, 0);
    SecondsUntilNextTrack();
    // Two tracks are measured as one sum of twenty seconds, and the scene before this one is still
    // the menu after them, so nothing was loaded in between.
    EXPECT_NEAR(SecondsUntilNextTrack() + SecondsUntilNextTrack(), 20, 1e-3);
    Play(9.5f);
    EXPECT_EQ(sceneChangeController->previousScene, "MMU");

    const AudioSource& music = *minigamesController->currentAudioSource;
    // The hit silences the music at once, but the curtain waits for one second, 0.5 + 0.5, while
    // the heart breaks. A second hit in that time must not start the ending over again.
    heartController->ShowBreak();
    EXPECT_FALSE(minigamesController->Hit());
    EXPECT_FALSE(music.IsPlaying());
    Play(0.5f);
    EXPECT_TRUE(heartController->animationRunning);
    EXPECT_FALSE(minigamesController->Hit());

    EXPECT_NEAR(SecondsUntil(CurtainClosing), 0.5f, kAFrame);
    EXPECT_EQ(sceneChangeController->loadingScene, "SUR");
    EXPECT_TRUE(globalControl->backFromMinigames);
    EXPECT_NEAR(SecondsUntil([] { return !Playing("shell/music/menu-loop").empty(); }), 1.4f, kAFrame);
    // Two seconds later there is still a single copy of the menu's loop, so the ending has started
    // it just once.
    Play(2);
    EXPECT_EQ(Playing("shell/music/menu-loop").size(), 1u);
}

TEST_F(Sequencer, AHitOnTheWayOutOfSurvivalDoesNotKeepTheNextRunFromPausing) {
    minigamesController->StartSurvival("SQD");
    Play(3);
    pauseController->TogglePause();
    // The exit is already under way when the hit arrives. The hit must leave nothing behind that
    // would stop the next run from pausing.
    pauseController->Exit();
    minigamesController->Hit();
    ASSERT_TRUE(session.Until("SUR"));

    StartEndless();
    Play(3);
    session.Press(Button::start);
    EXPECT_TRUE(pauseController->paused);
}

TEST_F(Sequencer, AMaxSurvivalSwitchesToDisabledMinigamesToo) {
    globalControl->enabledMinigames["SQD"] = false;
    minigamesController->mix = minigamesController->max = true;
    minigamesController->StartSurvivalMix();
    SecondsUntilNextScene();
    // The name can change only if the disabled minigame is chosen too, as the other would just
    // follow itself.
    EXPECT_NEAR(SecondsUntilNextScene(), 10, 2 * kAFrame);
}

TEST_F(Sequencer, ANewRunDoesNotReadItsClockFromTheLastRunsSource) {
    StartEndless();
    SecondsUntilNextTrack();
    AudioSource& source = *minigamesController->currentAudioSource;
    Play(2);
    pauseController->TogglePause();
    pauseController->Exit();
    ASSERT_TRUE(session.Until("MMU"));

    // The old run's source is put to other use and has played for twelve seconds when the new run
    // starts. Read as the run's clock, that would be past the ten seconds of a turn, and the first
    // minigame would be skipped.
    source.SetClip(Sound{"shell/music/menu-loop"});
    source.Play();
    session.Wait(12);
    globalControl->mode = Mode::normal;
    minigamesController->StartMinigames(true);
    Play(3);
    EXPECT_EQ(minigamesController->remainingMinigames, 8);
    EXPECT_EQ(Scenes::Get().ActiveName(), minigamesController->selectedMinigames[0]);
}

TEST_F(Sequencer, ATrackThatEndsEarlyStillLastsTenSeconds) {
    DisableTracks();
    // This clip lasts about 7.5 seconds, so the last part of the turn passes in silence and cannot
    // be timed by the clip's position.
    minigamesController->blankTrack = Sound{"shell/music/menu-intro"};
    StartEndless();
    SecondsUntilNextScene();
    SecondsUntilNextScene();
    EXPECT_NEAR(SecondsUntilNextScene(), 10, kAFrame);
}

TEST_F(Sequencer, TheWatchdogSwitchesWhenTheTrackStalls) {
    StartEndless();
    SecondsUntilNextTrack();
    SecondsUntilNextTrack();

    // When it stalls, and when the next track then starts: before the curtain, and behind it.
    for (const auto& [stall, next] : {std::pair{5.0f, 11.25f}, {9.9f, 11.0f}}) {
        SCOPED_TRACE(stall);
        Play(stall);
        const std::string scene = Scenes::Get().ActiveName();
        // A pitch of zero holds the track where it is. After 5 seconds the curtain is still open,
        // so the watchdog acts at 11 and the next track waits 0.25 seconds for the curtain. After
        // 9.9 seconds the curtain has been closing since 9.75, and the next track starts at 11
        // itself.
        minigamesController->currentAudioSource->pitch = 0;
        EXPECT_NEAR(stall + SecondsUntilNextTrack(), next, 2 * kAFrame);
        // The old scene is still active when the next track begins, in both cases.
        EXPECT_EQ(Scenes::Get().ActiveName(), scene);
    }
    EXPECT_LT(SecondsUntil(CurtainOpen), 0.5f);
    EXPECT_EQ(sceneChangeController->loadingScene, "");
}

TEST_F(Sequencer, WithoutAnyClipTheWatchdogPlaysAWholeBatch) {
    DisableTracks();
    minigamesController->blankTrack = {};
    StartBatch();
    for (const std::string& code : minigamesController->selectedMinigames) {
        EXPECT_LT(SecondsUntilNextScene(), 10.25f);
        EXPECT_EQ(Scenes::Get().ActiveName(), code);
    }
    PlayBatchToItsEnd();
    EXPECT_EQ(minigamesController->survivedMinigames, 9);
    // Nine rounds leave two entries, one for each minigame however often it was played.
    EXPECT_EQ(globalControl->playedMinigames.size(), 2u);
}

TEST_F(Sequencer, InARunThatKeepsItsSceneTheWatchdogOnlyChangesTheMusic) {
    minigamesController->StartSurvival("MTO");
    SecondsUntilNextTrack();
    SecondsUntilNextTrack();
    minigamesController->currentAudioSource->pitch = 0;
    // There is no curtain to wait for here, so the next track comes at 11 seconds and not at
    // 11.25. The one after it is back to ten.
    EXPECT_NEAR(SecondsUntilNextTrack(), 11, 2 * kAFrame);
    EXPECT_NEAR(SecondsUntilNextTrack(), 10, 1e-3);
    EXPECT_TRUE(CurtainOpen());
    EXPECT_EQ(sceneChangeController->previousScene, "MMU");
}

TEST_F(Sequencer, EveryTrackRingsOutPastTheSwitch) {
    // A switch after ten seconds leaves 1.5 seconds of the old track to sound under the new one,
    // which is why a run needs more than one source.
    for (const Sound& track : globalControl->tracks) EXPECT_NEAR(track.Seconds(), 11.5f, 1e-3) << track.Name();
}

}  // namespace
}  // namespace zomilo
