#include "persistence/profile_record.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

namespace zomilo {
namespace {

// Wraps the members in the record's root element, so a case names only what it is about and all
// else is absent.
Progress Load(std::string_view members) {
    return CheckDataIntegrity(ProfileFromXml(fmt::format("<SaveDataV2>{}</SaveDataV2>", members)).value());
}

// A value left at its default would pass even if it were never written, so a new member needs
// another value here. The values must also be ones that the integrity check leaves alone:
// unlockedMinigames stands in list order, while playedMinigames is reversed and has to keep its
// order.
TEST(ProfileRecord, EveryMemberSurvivesTheRoundTrip) {
    Progress progress{.storyLevel = 2,
                      .playtime = 7200,
                      .marbles = 31,
                      .goldenMarbles = 4,
                      .pachinkoDesign = 3,
                      .pachinkoHole = {1.5f, -2.25f},
                      .slotsProgress = 0.76f,
                      .goldenIndicator = true,
                      .jackpots = 58,
                      .recentCinematics = {4, 2},
                      .unlockedMinigames = {"MTO", "TOP"},
                      .justUnlockedMinigames = {},
                      .playedMinigames = {"TOP", "MTO"},
                      .minigamesPieces = {},
                      .skinsDictionary = {},
                      .minigamesScores = {},
                      .MIXscores = {80, 12},
                      .MAXscores = {101, 7}};
    progress.minigamesPieces["BEE"] = 3;
    progress.enabledMinigames["TOP"] = false;
    progress.skinsDictionary["MTO"] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    progress.enabledSkins["MTO"][8] = false;
    progress.minigamesScores["SKI"] = {999, 3};
    progress.UnlockTrack(44);
    progress.enabledTracks[2] = false;
    progress.trackPieces[21] = 1;
    progress._222 = progress._999 = true;

    EXPECT_EQ(CheckDataIntegrity(ProfileFromXml(ToXml(ToDocument(MakeRecord(progress, 1, 0)))).value()), progress);
}

TEST(ProfileRecord, ADamagedMemberIsRepairedAndCostsNoOther) {
    // Numbers out of range go to the nearest limit in some members, as a storyLevel of 9 becomes
    // 3, and to the default in others, as a pachinkoDesign of 5 does. Skins that hold an
    // unreadable entry are dropped whole, but in enabledSkins such an entry only counts as
    // enabled.
    const std::pair<std::string, std::function<void(Progress&)>> cases[] = {
        {"", [](Progress&) {}},
        {"<pachinkoDesign>5</pachinkoDesign><storyLevel>9</storyLevel>", [](Progress& p) { p.storyLevel = 3; }},
        {"<marbles>5000</marbles><goldenMarbles>-1</goldenMarbles><jackpots>-7</jackpots>",
         [](Progress& p) { p.marbles = 999; }},
        {"<playtime>2147483647</playtime>", [](Progress& p) { p.playtime = 3599940; }},
        {"<slotsProgress>NaN</slotsProgress><pachinkoHole>1,INF</pachinkoHole>", [](Progress&) {}},
        {"<slotsProgress>7</slotsProgress><pachinkoHole>1</pachinkoHole>", [](Progress& p) { p.slotsProgress = 1; }},
        {"<recentCinematics>3</recentCinematics>", [](Progress&) {}},
        {"<recentCinematics>x,3</recentCinematics>",
         [](Progress& p) {
             p.recentCinematics = {0, 3};
         }},
        {"<MIX_scores/><MAX_scores>1000,-1</MAX_scores>",
         [](Progress& p) {
             p.MAXscores = {999, 0};
         }},
        {"<SQD_skins>1_x_0_0_0_0_0_0_0</SQD_skins><SQD_scores>5_4</SQD_scores><MTO_skins>1_1</MTO_skins>",
         [](Progress& p) {
             p.minigamesScores["SQD"] = {5, 4};
         }},
        {"<SQD_skins>12_-1_0_0_0_0_0_0_0</SQD_skins><SQD_pieces>-2</SQD_pieces>",
         [](Progress& p) { p.skinsDictionary["SQD"][0] = 9; }},
        {"<SQD_enabledMinigame>0</SQD_enabledMinigame><SQD_enabledSkins>0_1_x_1_1_1_1_1_</SQD_enabledSkins>",
         [](Progress& p) { p.enabledMinigames["SQD"] = p.enabledSkins["SQD"][0] = false; }},
        {"<unlockedTracks>0_1</unlockedTracks><trackPieces>1,0,8</trackPieces><enabledTracks/>",
         [](Progress& p) {
             // The second track is unlocked, so its 0 pieces become 2. The first is locked and
             // keeps its 1, and the third's 8 comes down to 2.
             p.unlockedTracks = {false, true}, p.trackPieces = {1, 2, 2};
         }},
        {"<enabledTracks>1_1</enabledTracks>",
         [](Progress& p) {
             p.enabledTracks = {true, true};
         }},
    };
    for (const auto& [members, arrange] : cases) {
        Progress expected;
        arrange(expected);
        // The empty element stands for a player with nothing unlocked. Without it every case would
        // also get the intro's minigames.
        EXPECT_EQ(Load("<unlockedMinigames/>" + members), expected) << members;
    }
}

TEST(ProfileRecord, UnlockedMinigamesLoadInListOrderWithoutStrangers) {
    EXPECT_EQ(Load("<unlockedMinigames>SQD,,XYZ,MTO,SQD</unlockedMinigames>").unlockedMinigames,
              (std::vector<std::string>{"MTO", "SQD"}));
}

TEST(ProfileRecord, ARecordWithoutItsUnlocksGetsTheIntrosGift) {
    Progress expected;
    expected.UnlockInitialMinigames();
    // Set after the unlocks, so that the record's own 0 stands whatever they put there.
    expected.minigamesPieces["MTO"] = 0;
    EXPECT_EQ(Load("<MTO_pieces>0</MTO_pieces>"), expected);
    EXPECT_EQ(expected.unlockedMinigames.size(), 12u);
}

}  // namespace
}  // namespace zomilo
