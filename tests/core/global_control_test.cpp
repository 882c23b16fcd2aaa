/*
 * Runs the game through a Session and checks the state behind globalControl: levels by mode, the
 * checks on loading, profiles, achievements, play time, and saving when the focus is lost. The
 * fixture waits until the first data is loaded and the curtain is open, so its tests can write to
 * the global controllers at once. The boot test goes without the fixture because it needs the time
 * before that load. Where saving matters, timesSaved is the count to compare.
 */
#include "core/global_control.h"

#include <gtest/gtest.h>

#include "persistence/saving_icons_controller.h"
#include "playtest/session.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

bool CurtainIsOpen() {
    // The order matters: globalControl may still be null in the first steps, and
    // sceneChangeController is read only after the first data is loaded.
    return globalControl && globalControl->initialDataLoaded && !sceneChangeController->transitioning;
}

class GameState : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.WaitFor(CurtainIsOpen)); }

    // Loads a profile without accepting it, which is how the profile test tells browsing from a
    // real change.
    static void Load(int profile) {
        globalControl->SetProfile(profile);
        globalControl->LoadData();
    }

    Session game;
};

TEST_F(GameState, EachModeHasItsOwnLevel) {
    GlobalControl& state = *globalControl;
    state.SetLevel(2);
    EXPECT_EQ(state.GetLevel(), 0) << "before the first run";

    // Survival and endless work on the temporary level, so the 2 set above is still there when the
    // mode returns to normal. Two hits leave level 1 standing in survival, while two more in
    // endless bring it to 0.
    state.mode = Mode::survival;
    state.temporalGameLevel.emplace();
    for (int marble = 0; marble < 3; ++marble) state.AddXp();
    for (int hit = 0; hit < 2; ++hit) state.ReduceXp();
    EXPECT_EQ(state.GetLevel(), 1);

    state.mode = Mode::endless;
    for (int hit = 0; hit < 2; ++hit) state.ReduceXp();
    EXPECT_EQ(state.GetLevel(), 0);

    state.mode = Mode::normal;
    EXPECT_EQ(state.GetLevel(), 2);
    // The 7 is not taken: the actual level is still 2 at the end. The 0 comes from IgnoreXp.
    state.SetLevel(7);
    state.gameLevel.IgnoreXp(true);
    EXPECT_EQ(state.GetLevel(), 0);
    EXPECT_EQ(state.GetActualLevel(), 2);
}

TEST_F(GameState, LoadingRunsTheChecks) {
    GlobalControl& state = *globalControl;
    // Loading corrects what was saved: 500 marbles become 10, three golden marbles set golden, and
    // four pieces unlock GOT.
    state.marbles = 500;
    state.goldenMarbles = 3;
    state.minigamesPieces["GOT"] = 4;
    state.SaveData();
    state.LoadData();
    EXPECT_EQ(state.marbles, 10) << "the tutorial's";
    EXPECT_TRUE(state.golden);
    EXPECT_EQ(state.justUnlockedMinigames, std::vector<std::string>{"GOT"});

    // With no golden marbles left, golden depends on the story level. Level 1 goes first, so it
    // also shows that the flag set by the load above is cleared again.
    state.goldenMarbles = 0;
    for (const int storyLevel : {1, 2}) {
        state.storyLevel = storyLevel;
        state.SaveData();
        state.LoadData();
        EXPECT_EQ(state.golden, storyLevel == 2);
        EXPECT_EQ(state._666, storyLevel == 2);
    }
}

TEST_F(GameState, NothingPassesFromOneProfileToAnother) {
    GlobalControl& state = *globalControl;
    // Copies just the Progress part of the state. The casts below compare the same part.
    const Progress fresh = state;
    state.storyLevel = 2;
    state.UnlockAllCheat();
    const auto leaveSomething = [&] {
        state.remainingPrizes = state.alternateMarbles = state.lastUnlockedSkins["MTO"] = 5;
    };
    const auto left = [&] {
        return std::array{state.remainingPrizes, state.alternateMarbles, state.lastUnlockedSkins["MTO"]};
    };
    constexpr std::array kNothing{0, 0, -1};
    leaveSomething();
    // The prizes still owed are kept with the profile's file.
    state.SaveData();

    Load(2);
    EXPECT_EQ(static_cast<const Progress&>(state), fresh);
    // Profile 1 is back when 1 is accepted, so nothing has changed and the three values stay at 5.
    Load(1);
    state.AcceptProfile(1);
    EXPECT_EQ(left(), (std::array{5, 5, 5})) << "browsing is no change";
    EXPECT_TRUE(state.AreAllMinigamesUnlocked());

    state.ResetData();
    state.LoadData();
    EXPECT_EQ(static_cast<const Progress&>(state), fresh);
    EXPECT_EQ(left(), kNothing);

    // This time profile 2 is loaded when 1 is passed, and the same three values must be cleared.
    leaveSomething();
    Load(2);
    state.AcceptProfile(1);
    EXPECT_EQ(left(), kNothing);
}

TEST_F(GameState, ProgressSavesEachAchievementOnce) {
    GlobalControl& state = *globalControl;
    state.minigamesScores["MTO"][0] = 99;
    state.UnlockAllMinigames();
    state.UnlockAllTracks();
    for (SkinCopies& skins : state.skinsDictionary) skins.fill(1);
    // The second call must add no save, so the count is 2 after both. The single record of 99 is
    // too little to lift the result above 80.
    for (int call = 0; call < 2; ++call) EXPECT_EQ(state.CalculateProgress(), 80);
    EXPECT_TRUE(state._444 && state._999 && !state._888);
    EXPECT_EQ(state.timesSaved, 2);
}

TEST_F(GameState, PlayTimeCountsSecondsUpToItsLimit) {
    // The limit, 3599940, is 999 hours and 59 minutes in seconds: 999 * 3600 + 59 * 60. Ten
    // seconds more than 3599935 would pass it, so the count has to stop on the way.
    globalControl->playtime = 3599930;
    game.Wait(5);
    EXPECT_EQ(globalControl->playtime, 3599935);
    game.Wait(10);
    EXPECT_EQ(globalControl->playtime, 3599940);
}

TEST_F(GameState, LosingTheFocusSavesAndPausesWhatCanBePaused) {
    // A scene that cannot be paused is neither paused nor saved when the focus goes.
    game.SetFocus(false);
    game.SetFocus(true);
    EXPECT_FALSE(pauseController->paused);
    EXPECT_EQ(globalControl->timesSaved, 0);

    sceneChangeController->pausableScene = true;
    game.SetFocus(false);
    EXPECT_TRUE(pauseController->paused);
    EXPECT_EQ(globalControl->timesSaved, 1);

    // The icon's time runs on while the game's stands still, and starts again with every save.
    game.Wait(0.5f);
    // Comes 0.5 s after the save made by the pause. The icon still shows 0.85 s later, which is
    // 1.35 s after the first save, and is gone at 0.95 s. Without a restart it would have gone
    // before the first of these checks.
    globalControl->SaveData();
    game.Wait(0.85f);
    EXPECT_TRUE(savingIconsController->SavingShown());
    game.Wait(0.1f);
    EXPECT_FALSE(savingIconsController->SavingShown());
}

TEST_F(GameState, LosingTheFocusBehindTheCurtainPausesOnceItIsOpen) {
    sceneChangeController->pausableScene = true;
    sceneChangeController->ManualTransitionInOut(CurtainType::title);
    game.SetFocus(false);
    // The curtain may never open: the game is saved at once, and again by the pause menu.
    EXPECT_EQ(globalControl->timesSaved, 1);
    ASSERT_TRUE(game.WaitFor(CurtainIsOpen));
    // The wait ends as soon as the curtain is open, and the pause that was put off gets one step
    // to take effect.
    game.Step();
    EXPECT_TRUE(pauseController->paused);
    EXPECT_EQ(globalControl->timesSaved, 2);
}

TEST_F(GameState, ASecondRootObjectDestroysItself) {
    GlobalControl* const first = globalControl;
    // A Ref reads as false once its object is destroyed, so the check below touches no dead
    // object.
    const Ref<Object> second = &Scenes::Get().ActiveRoot().Spawn({});
    second->Add<GlobalControl>({});
    game.Step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(globalControl, first);
}

TEST(GameStateAtBoot, NothingIsSavedBeforeTheFirstLoad) {
    Session game;
    // Two steps in, the controllers exist but no data is loaded. Neither the lost focus nor a
    // direct SaveData may write a file now.
    game.Step(2);
    sceneChangeController->pausableScene = true;
    game.SetFocus(false);
    globalControl->SaveData();
    // is_empty throws for a folder that does not exist, so Saves must already be there.
    EXPECT_TRUE(std::filesystem::is_empty(game.DataFolder() / "Saves"));
}

TEST(HexToColor, ReadsSixOrEightDigits) {
    // Hex 80 is an alpha of 128, and six digits mean an alpha of 255. A leading # or 0x is
    // skipped, and the digits may be in either case.
    EXPECT_EQ(GlobalControl::HexToColor("FFCF2E80"), (Color{255, 207, 46, 128}));
    EXPECT_EQ(GlobalControl::HexToColor("#00cf2e"), (Color{0, 207, 46, 255}));
    EXPECT_EQ(GlobalControl::HexToColor("0x000000"), (Color{0, 0, 0, 255}));
}

}  // namespace
}  // namespace zomilo
