/*
 * Checks the signs that appear during a run: the gauge that shows and sounds changes of
 * difficulty, and the heart that breaks. Tests change the level or call the heart directly, let
 * the game run for a moment, then look at the sounds playing and the state of both controllers.
 */
#include "run_fixture.h"
#include "runs/difficulty_gauge_controller.h"
#include "runs/heart_controller.h"

namespace zomilo {
namespace {

class Indicators : public RunFixture {
  protected:
    void EnterEndless() {
        StartEndless();
        SecondsUntil(CurtainOpen);
    }

    // Goes from level to level, and expects one sound at the given pitch for each step.
    void ExpectSounds(std::initializer_list<std::pair<int, float>> steps) {
        for (const auto& [level, pitch] : steps) {
            SCOPED_TRACE(level);
            // The old level is read here, before the temporary one is replaced, to tell a rise
            // from a fall.
            const char* sound = level > globalControl->GetLevel() ? "runs/difficulty-up" : "runs/difficulty-down";
            globalControl->temporalGameLevel.emplace();
            globalControl->SetLevel(level);
            Play(0.25f);
            ASSERT_EQ(Playing(sound).size(), 1u);
            EXPECT_EQ(Playing(sound)[0].pitch, pitch);
            Play(0.75f);
            EXPECT_TRUE(Playing(sound).empty());
            EXPECT_FALSE(difficultyGaugeController->Showing());
        }
    }
};

TEST_F(Indicators, TheGaugeSoundsEveryChangeOfLevelOnce) {
    EnterEndless();
    // The pitch climbs by 0.25 per step in either direction: 1, 1.25, 1.5 going up to level 3, and
    // the same again going down to 0.
    ExpectSounds({{1, 1.0f}, {2, 1.25f}, {3, 1.5f}, {2, 1.0f}, {1, 1.25f}, {0, 1.5f}});
}

TEST_F(Indicators, TheMainMenusLightsHavePitchesOfTheirOwnAndTheGaugeKeepsOut) {
    globalControl->mode = Mode::normal;
    ExpectSounds({{1, 1.5f}, {2, 1.25f}, {3, 1.0f}, {0, 1.5f}});
}

TEST_F(Indicators, TheGaugeIgnoresAFirstPlayAndTheStartOfANewRun) {
    const auto showsWithin = [this](float seconds) {
        return session.WaitFor([] { return difficultyGaugeController->Showing(); }, seconds);
    };
    globalControl->mode = Mode::normal;
    globalControl->SetLevel(2);
    session.Step();

    StartBatch();
    EXPECT_FALSE(showsWithin(2));
    EXPECT_EQ(globalControl->GetLevel(), 0);
    // The new run is at level 0, but the gauge still holds 2 and has shown nothing. Only the
    // endless run brings it to 0, again silently.
    EXPECT_EQ(difficultyGaugeController->level, 2);

    StartEndless();
    EXPECT_FALSE(showsWithin(1));
    EXPECT_EQ(difficultyGaugeController->level, 0);
}

TEST_F(Indicators, TheGaugeMakesWayForTheHeart) {
    EnterEndless();
    heartController->ShowBreak();
    globalControl->SetLevel(1);
    session.Step();
    // While the heart is showing, the gauge sits lower to leave it room, and a change after the
    // heart has gone appears at 0 again.
    EXPECT_EQ(difficultyGaugeController->object().Y(), -2.75f);
    EXPECT_LT(SecondsUntil([] { return !heartController->animationRunning; }), globalControl->minigamesResetTime);

    globalControl->SetLevel(2);
    session.Step();
    EXPECT_EQ(difficultyGaugeController->object().Y(), 0);
}

TEST_F(Indicators, ACancelledHeartIsSilentAndDoesNotSwallowTheNext) {
    const auto breaks = [this] { return session.WaitFor([] { return !Playing("runs/heart-break").empty(); }, 1); };
    heartController->ShowBreak();
    heartController->CancelAnimation();
    EXPECT_FALSE(breaks());

    // A cancel with no heart running must leave nothing behind that would mute the next break.
    heartController->CancelAnimation();
    heartController->ShowBreak();
    EXPECT_TRUE(breaks());
}

}  // namespace
}  // namespace zomilo
