/*
 * Runs every scene through the same checks of hits, resets, survival runs, pauses and level
 * changes, then tests skins, the curtain and repeatability on single scenes. The parameterised
 * tests share a fixture that plays at random until a hit and demands a session without errors at
 * the end. Hits are read from playerController, and their costs from the controllers that outlast
 * a single minigame.
 */
#include "minigames/common/pattern.h"

#include <gtest/gtest.h>

#include "playtest/session.h"
#include "playtest/state.h"
#include "playtest/survey.h"
#include "runs/heart_controller.h"
#include "runs/minigames_controller.h"

namespace zomilo {
namespace {

// What every minigame owes to a run.
class EveryMinigame : public testing::TestWithParam<std::string> {
  protected:
    void TearDown() override { EXPECT_EQ(session.Errors(), 0); }

    // Random play, and rests, until the frame of a hit. `eachFrame` runs before every frame.
    bool PlayUntilHit(const std::function<void()>& eachFrame = [] {}) {
        // The hit is tested first, so eachFrame does not run again once it has happened, and what
        // it stored dates from the frame before. A new choice falls every 15 frames: 0 holds left,
        // 1 holds right, and anything else lets go of both. The result is false if 300 seconds
        // pass without a hit.
        const bool hit = session.WaitFor(
            [&] {
                if (playerController->hit) return true;
                if (Time::Frame() % 15 == 0) {
                    const int choice = random.Int(0, 3);
                    session.Hold(Button::left, choice == 0);
                    session.Hold(Button::right, choice == 1);
                }
                eachFrame();
                return false;
            },
            300);
        // Released in either case, so that no button stays down for the steps that follow.
        session.Release(Button::left);
        session.Release(Button::right);
        return hit;
    }

    Session session;
    // The fixed seed repeats the same choices in every run.
    Generator random{7};
};

INSTANTIATE_TEST_SUITE_P(, EveryMinigame, testing::ValuesIn(MinigameScenes()),
                         [](const auto& test) { return test.param; });

TEST_P(EveryMinigame, EachHitCostsExperienceAndResetsButOnlyTheFirstBreaksTheHeart) {
    ASSERT_TRUE(session.Enter(GetParam(), 2));
    // Stays at 4 through all three hits, so only the first one takes one off.
    minigamesController->survivedMinigames = 5;
    for (int hits = 1; hits <= 3; ++hits) {
        int caught = 0;
        ASSERT_TRUE(PlayUntilHit([&] {
            // Set back to 20 before each frame, so that earlier gains do not blur the cost of the
            // hit.
            globalControl->gameLevel.SetXp(20, Mode::normal);
            caught = marbleCreator->caught;
        }));
        EXPECT_EQ(playerController->hits, hits);
        EXPECT_EQ(minigamesController->survivedMinigames, 4);
        // A hit costs 4 of the 20, and each marble caught in that same frame gives 1 back: one
        // such marble makes 17.
        EXPECT_EQ(globalControl->gameLevel.GetXp(), 16 + marbleCreator->caught - caught);
        session.Step(2);
        EXPECT_EQ(heartController->animationRunning, hits == 1);

        // Together with the two steps above, this ends three frames short of 1.5 seconds, when the
        // reset must still be due.
        session.Step(Session::FramesIn(1.5f) - 5);
        EXPECT_TRUE(playerController->hit);
        ASSERT_TRUE(session.WaitFor([] { return !playerController->hit; }, 0.1f));
        // Absolute values let one comparison cover all four sides of the field.
        const Vec2 restart = glm::abs(playerController->Position());
        EXPECT_LT(std::max(restart.x, restart.y), 4.5f);
    }
}

TEST_P(EveryMinigame, AHitEndsASurvivalRun) {
    ASSERT_TRUE(session.Boot());
    minigamesController->StartSurvival(GetParam());
    ASSERT_TRUE(session.Until(GetParam()));
    ASSERT_TRUE(PlayUntilHit());
    EXPECT_TRUE(minigamesController->endSurvival);
    session.Wait(0.9f);
    EXPECT_TRUE(playerController->hit);
}

TEST_P(EveryMinigame, StandsStillInAPauseAndPlaysOnThroughChangesOfLevel) {
    ASSERT_TRUE(session.Enter(GetParam(), 0, kGoldenSkin));
    // The order contains rises and falls, including jumps over several levels.
    for (const int level : {3, 1, 2, 0, 3}) {
        session.PinLevel(level);
        session.PlayRandomly(3);

        session.Press(Button::start);
        ASSERT_TRUE(pauseController->paused);
        // Position and hits are compared as a pair, so neither may change during the paused
        // second.
        const auto before = std::pair(playerController->Position(), playerController->hits);
        session.Wait(1);
        EXPECT_EQ(std::pair(playerController->Position(), playerController->hits), before);
        session.Press(Button::accept);
        ASSERT_TRUE(session.WaitFor([] { return !pauseController->paused; }, 1));
    }
    const Vec2 position = playerController->Position();
    // A position that became infinite or not a number would fail here.
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
}

TEST(Pattern, ASkinJustWonIsWornOnceAndADisabledOneNever) {
    Session session;
    ASSERT_TRUE(session.Boot());
    // Skins 1, 2 and 5 are marked here and 1 is then disabled, which leaves 2 and 5 to choose
    // from.
    globalControl->skinsDictionary["SQD"] = {0, 1, 1, 0, 0, 1};
    globalControl->enabledSkins["SQD"][1] = false;
    globalControl->lastUnlockedSkins["SQD"] = 7;
    std::vector<int> worn;
    for (int visit = 0; visit < 12; ++visit) {
        ASSERT_TRUE(session.Enter("SQD", 0));
        worn.push_back(playerController->skin);
    }
    EXPECT_EQ(worn[0], 7);
    // The first visit is left out, and both remaining skins must turn up in the other eleven.
    EXPECT_EQ(std::set(worn.begin() + 1, worn.end()), std::set({2, 5}));

    globalControl->enabledSkins["SQD"] = {};
    ASSERT_TRUE(session.Enter("SQD", 0));
    EXPECT_EQ(playerController->skin, kNoSkin);
}

TEST(Pattern, NothingHurtsOrResetsBehindTheCurtain) {
    Session session;
    ASSERT_TRUE(session.Enter("MTO", 3));
    ASSERT_TRUE(session.WaitFor([] { return playerController->hit; }, 300));
    sceneChangeController->ManualTransitionInOut(CurtainType::title, 3);
    // Twice the usual 1.5 seconds to a reset, yet the player must still be hit while the curtain
    // is in use.
    session.Wait(3);
    EXPECT_TRUE(playerController->hit);
    ASSERT_TRUE(session.WaitFor([] { return !playerController->hit; }, 1));

    sceneChangeController->ManualTransitionInOut(CurtainType::title, 120);
    session.Wait(120);
    // Still the one hit from before, after two minutes behind the curtain.
    EXPECT_EQ(playerController->hits, 1);
}

TEST(Pattern, TheSameSeedAndInputGiveTheSameGameWhetherOrNotItIsDrawn) {
    // Each call builds its own session from seed 5, so the two games share nothing but their
    // settings, and drawing is the only difference between the final states.
    const auto play = [](bool drawn) {
        Session session({.game = {.seed = 5}, .screen = {90, 160}});
        EXPECT_TRUE(session.Enter("MTO", 3));
        for (int second = 0; second < 10; ++second) {
            session.PlayRandomly(1);
            if (drawn) session.Draw();
        }
        return StateAsJson(session);
    };
    EXPECT_EQ(play(true), play(false));
}

}  // namespace
}  // namespace zomilo
