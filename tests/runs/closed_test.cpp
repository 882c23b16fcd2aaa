#include "run_fixture.h"

namespace zomilo {
namespace {

// Caught in the run's first minigame.
constexpr int kCaught = 11;

// A stretch of a run in which the game is closed at every frame, each time on a run played again from its start on a
// data folder of its own. The game is then started again on that folder.
struct Stretch {
    const char* name;
    Mode mode;
    // The stretch begins on the first frame at which this holds, after the first minigame has opened.
    std::function<bool()> begun;
};

void PrintTo(const Stretch& stretch, std::ostream* out) { *out << stretch.name; }

class Closed : public testing::TestWithParam<Stretch> {
  protected:
    struct Close {
        // The marbles that the run held, and those that the next start found.
        int held;
        int found;
        bool curtainOpen;
    };

    // A profile past the intro with two minigames, and its run up to the stretch and `frames` into it.
    Close CloseAfter(int frames) {
        folder.emplace();
        session.emplace(Session::Options{.data = folder->Path()});
        EXPECT_TRUE(session->Boot());
        globalControl->storyLevel = 1;
        globalControl->UnlockMinigame("MTO");
        globalControl->UnlockMinigame("SQD");
        globalControl->UnlockAllTracks();
        globalControl->mode = GetParam().mode;
        globalAudio->ClearMusic();
        GetParam().mode == Mode::normal ? minigamesController->StartMinigames(true)
                                        : minigamesController->StartEndlessMode();

        EXPECT_TRUE(PlayUntil([] { return playerController && !sceneChangeController->transitioning; }));
        globalControl->marbles += kCaught;
        EXPECT_TRUE(PlayUntil(GetParam().begun));
        for (int frame = 0; frame < frames; ++frame) Play();

        const Close close{.held = globalControl->marbles, .curtainOpen = !sceneChangeController->transitioning};
        session->Close();
        session.emplace(Session::Options{.data = folder->Path()});
        EXPECT_TRUE(session->WaitFor([] { return globalControl && globalControl->initialDataLoaded; }));
        return {close.held, globalControl->marbles, close.curtainOpen};
    }

    // With a player that nothing can hit.
    void Play() {
        if (playerController) playerController->hit = true;
        session->Step();
    }
    bool PlayUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < Session::FramesIn(120); ++frame) {
            if (condition()) return true;
            Play();
        }
        return false;
    }

    std::optional<TemporaryFolder> folder;
    std::optional<Session> session;
};

TEST_P(Closed, AtAnyMomentOfACurtainARunKeepsItsMarbles) {
    int frame = 0;
    for (bool open = false; !open; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const Close close = CloseAfter(frame);
        ASSERT_GE(close.held, kCaught);
        ASSERT_EQ(close.found, close.held);
        open = close.curtainOpen;
    }
    EXPECT_GT(frame, Session::FramesIn(0.25f));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Closed,
    testing::Values(Stretch{"BetweenTwoMinigames", Mode::normal, [] { return sceneChangeController->inTransition; }},
                    Stretch{"IntoThePrizeMachine", Mode::normal,
                            [] {
                                return minigamesController->remainingMinigames == 0 &&
                                       sceneChangeController->inTransition;
                            }},
                    Stretch{"Endless", Mode::endless, [] { return sceneChangeController->inTransition; }}),
    [](const testing::TestParamInfo<Stretch>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zomilo
