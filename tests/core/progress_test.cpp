/*
 * Checks the rules of Progress on plain objects, without a running game: unlocking, the skins that
 * may be worn, the completion percentage and the achievements. Two helpers fill all records or all
 * skins at once, so a test can go to a limit and then change a single value beside it.
 */
#include "core/progress.h"

#include <gtest/gtest.h>

#include <functional>

namespace zomilo {
namespace {

using Codes = std::vector<std::string>;

void SetEveryRecord(Progress& progress, int score) {
    // Only entry 0 of each score list is set; the others keep their values.
    for (Scores& scores : progress.minigamesScores) scores[0] = score;
    progress.MIXscores[0] = progress.MAXscores[0] = score;
}

void SetEverySkin(Progress& progress, int copies) {
    for (SkinCopies& skins : progress.skinsDictionary) skins.fill(copies);
}

TEST(Progress, AMinigameIsUnlockedOnceAndKeepsItsSkins) {
    Progress progress;
    progress.skinsDictionary["GOT"][0] = 3;
    progress.minigamesPieces["TOP"] = 4;
    progress.minigamesPieces["BEE"] = 3;
    progress.UnlockMinigame("GOT");
    // The second call must not list GOT twice. The check that follows unlocks TOP, which has 4
    // pieces, but not BEE, which has 3.
    progress.UnlockMinigame("GOT");
    progress.CheckMinigamePiecesUnlockBug();

    EXPECT_EQ(progress.unlockedMinigames, (Codes{"GOT", "TOP"}));
    EXPECT_EQ(progress.justUnlockedMinigames, (Codes{"GOT", "TOP"}));
    EXPECT_EQ(progress.minigamesPieces["GOT"], 4);
    // Unlocking gives a copy of skin 0 only where there is none: GOT keeps its 3, and TOP goes
    // from 0 to 1.
    EXPECT_EQ(progress.skinsDictionary["GOT"][0], 3);
    EXPECT_EQ(progress.skinsDictionary["TOP"][0], 1);
}

TEST(Progress, OnlyOwnedAndEnabledSkinsAreWorn) {
    Progress progress;
    // Skins 0, 2 and 8 are owned. Switching 2 off leaves 0 and 8.
    progress.skinsDictionary["SQD"] = {1, 0, 2, 0, 0, 0, 0, 0, 1};
    progress.enabledSkins["SQD"][2] = false;
    EXPECT_EQ(progress.GetUnlockedAndEnabledSkins("SQD"), (std::vector{0, 8}));
    EXPECT_TRUE(progress.GetUnlockedAndEnabledSkins("MTO").empty());
}

TEST(Progress, CompletionGrowsFromNothingToAHundred) {
    Progress progress;
    EXPECT_EQ(progress.CompletionPercent(), 0);

    progress.UnlockInitialMinigames();
    EXPECT_EQ(progress.HowManyUnlockedTracks(), 20);
    EXPECT_EQ(progress.CompletionPercent(), 3);  // 3.33 - 1.25 + 1.25

    Progress barely = progress;
    // Four tracks fewer bring 3.33 down to 0.67, which is shown as 1 and not as 0.
    std::fill_n(barely.unlockedTracks.begin(), 4, false);
    EXPECT_EQ(barely.CompletionPercent(), 1);  // 0.67

    progress.UnlockAllMinigames();
    progress.UnlockAllTracks();
    SetEverySkin(progress, 1);
    EXPECT_EQ(progress.CompletionPercent(), 80);

    SetEverySkin(progress, 9);
    SetEveryRecord(progress, 99);
    EXPECT_EQ(progress.CompletionPercent(), 100);
    EXPECT_TRUE(progress.AreAllMinigamesUnlocked() && progress.AreAllTracksUnlocked());
    EXPECT_TRUE(progress.AreAllSkinsCollected());

    // One copy short of nine in a single skin is enough to keep the result at 99.
    progress.skinsDictionary["TOP"][8] = 8;
    EXPECT_EQ(progress.CompletionPercent(), 99);
    EXPECT_FALSE(progress.AreAllSkinsCollected());
}

TEST(Progress, AchievementsFollowFromTheProgress) {
    // The cases lie on both sides of the limits. A 99 in every record earns nothing, a 100 in one
    // earns _444, and a 100 in all of them adds _888. With marbles, 998 is too few and 999 enough.
    // The last case shows that flags set earlier stay set.
    const std::pair<std::function<void(Progress&)>, std::string> cases[] = {
        {[](Progress& p) { p.jackpots = 1; }, "_111"},
        {[](Progress& p) { SetEveryRecord(p, 99); }, ""},
        {[](Progress& p) { p.MAXscores[0] = 100; }, "_444"},
        {[](Progress& p) { p.skinsDictionary["SKI"][3] = 9; }, "_444"},
        {[](Progress& p) { p.marbles = 998, p.storyLevel = 1; }, ""},
        {[](Progress& p) { p.marbles = 999, p.storyLevel = 2; }, "_555_666"},
        {[](Progress& p) { p.skinsDictionary["RAT"][8] = 1; }, "_777"},
        {[](Progress& p) { SetEveryRecord(p, 100); }, "_444_888"},
        {[](Progress& p) { p._222 = p._888 = true; }, "_222_888"},
    };
    for (const auto& [arrange, expected] : cases) {
        Progress progress;
        arrange(progress);
        progress.DeriveAchievements();
        std::string earned;
        // The names are joined in the order of kAchievementFlags, so an expected text has to
        // follow that order.
        for (const auto& [name, flag] : kAchievementFlags) earned += progress.*flag ? name : "";
        EXPECT_EQ(earned, expected);
    }
}

}  // namespace
}  // namespace zomilo
