/*
 * Checks how a run picks its next minigame and its next track, using the choosers directly on a
 * bare Progress without a session. Each test sets what is unlocked and enabled, draws a sequence
 * and checks how far apart repeats lie. Minigame picks must be reported back to the chooser after
 * each draw, while the music chooser needs its list of available tracks rebuilt whenever the
 * unlocked ones change.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/world/world.h"
#include "runs/minigame_chooser.h"
#include "runs/music_chooser.h"

namespace zomilo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Codes = std::vector<std::string>;

class MinigameChoice : public testing::Test {
  protected:
    Codes Play(int count, Mode mode, bool max = false) {
        Codes played;
        for (int i = 0; i < count; ++i) {
            // The chooser is told of each pick, since its spacing of repeats rests on that
            // history. "NOT", its answer when nothing can be played, is passed on too and must not
            // be recorded.
            played.push_back(chooser.ChooseNextMinigame(progress, mode, max));
            chooser.UpdateRecentlyUsedMinigames(played.back());
        }
        return played;
    }

    World world{1};
    Progress progress;
    MinigameChooser chooser;
};

TEST_F(MinigameChoice, RepeatsAsLateAsTheNumberOfMinigamesAllows) {
    // How many are unlocked, and how many in a row then differ.
    for (const auto& [unlocked, apart] : {std::pair{1, 1}, {2, 2}, {3, 2}, {9, 2}, {10, 10}, {32, 10}}) {
        SCOPED_TRACE(unlocked);
        progress.unlockedMinigames.assign(kMinigameCodes.begin(), kMinigameCodes.begin() + unlocked);
        // The chooser is shared by all cases, so the picks of the previous one have to be
        // forgotten.
        chooser.ResetRecentlyUsedMinigames();

        const Codes played = Play(500, Mode::endless);
        // Slides a window of `apart` picks over the sequence and expects no duplicate in it. With
        // 9 unlocked only neighbours must differ, while with 10 any ten in a row do, so the order
        // becomes a fixed cycle.
        for (auto first = played.begin(); first + apart <= played.end(); ++first) {
            ASSERT_EQ(std::ssize(std::set(first, first + apart)), apart);
        }
        EXPECT_THAT(std::set(played.begin(), played.end()),
                    testing::UnorderedElementsAreArray(progress.unlockedMinigames));
        EXPECT_EQ(chooser.unlockedAndEnabledMinigames, unlocked);
    }
}

TEST_F(MinigameChoice, OnlyANormalRunServesWhatWasJustUnlocked) {
    progress.unlockedMinigames = {"MTO", "SQD", "PLU", "CNN"};
    progress.justUnlockedMinigames = {"SQD", "CNN", "PLU"};
    progress.enabledMinigames["SQD"] = false;

    Play(5, Mode::endless);
    EXPECT_THAT(progress.justUnlockedMinigames, ElementsAre("SQD", "CNN", "PLU"));

    chooser.UpdateRecentlyUsedMinigames("CNN");
    // CNN is served although it was just played, and PLU follows. SQD is disabled and passed over,
    // yet the list still ends up empty.
    EXPECT_THAT(Play(2, Mode::normal), ElementsAre("CNN", "PLU"));
    EXPECT_THAT(progress.justUnlockedMinigames, IsEmpty());
}

TEST_F(MinigameChoice, MaxPlaysDisabledMinigamesInSurvivalOnly) {
    progress.unlockedMinigames = {"MTO"};
    progress.enabledMinigames["MTO"] = false;

    EXPECT_THAT(Play(1, Mode::normal, true), ElementsAre("NOT"));
    EXPECT_THAT(Play(1, Mode::endless, true), ElementsAre("NOT"));
    EXPECT_THAT(Play(1, Mode::survival, false), ElementsAre("NOT"));
    EXPECT_THAT(chooser.recentlyUsedMinigames, testing::Each(IsEmpty()));
    // A repeat must be enabled, whatever the run.
    EXPECT_THAT(Play(2, Mode::survival, true), ElementsAre("MTO", "NOT"));
}

class MusicChoice : public testing::Test {
  protected:
    void Offer(const std::vector<int>& tracks) {
        progress.unlockedTracks = {};
        for (int track : tracks) progress.UnlockTrack(track);
        chooser.GetAvailableTracks(progress);
    }
    // The wish in firstMusic can be cleared by the chooser, so tests read it again after a call.
    std::optional<int> Next() { return chooser.ChooseNextMusic(progress, firstMusic); }

    World world{1};
    Progress progress;
    MusicChooser chooser;
    bool firstMusic = false;
};

TEST_F(MusicChoice, AvoidsAsManyRecentTracksAsItCan) {
    // Each case pairs the tracks with the length of a run without repeats: two tracks alternate,
    // three still allow a return after one other, and four keep any three in a row distinct. The
    // tracks are listed in ascending order because they are compared with a sorted set below.
    const std::pair<std::vector<int>, int> cases[] = {{{7}, 1}, {{0, 7}, 2}, {{0, 3, 7}, 2}, {{0, 3, 5, 44}, 3}};
    for (const auto& [tracks, apart] : cases) {
        SCOPED_TRACE(tracks.size());
        Offer(tracks);
        std::vector<int> played;
        for (int i = 0; i < 100; ++i) played.push_back(Next().value());

        for (auto first = played.begin(); first + apart <= played.end(); ++first) {
            ASSERT_EQ(std::ssize(std::set(first, first + apart)), apart);
        }
        EXPECT_THAT(std::set(played.begin(), played.end()), testing::ElementsAreArray(tracks));
    }
}

TEST_F(MusicChoice, ThereIsNoneWhenTheUnlockedTracksAreDisabled) {
    progress.UnlockTrack(5);
    progress.enabledTracks[5] = false;
    chooser.GetAvailableTracks(progress);
    EXPECT_EQ(Next(), std::nullopt);
}

TEST_F(MusicChoice, TheThemeOpensABatchOnlyWhenTheStoryAsksForIt) {
    Offer({0, kThemeTrack, 5, 7});
    for (int batch = 0; batch < 50; ++batch) {
        chooser.fisrtMusicOfThisBatch = true;
        ASSERT_NE(Next(), kThemeTrack);
    }

    firstMusic = true;
    Offer({0, 5, 7});
    Next();
    // With three tracks the wish is neither met nor dropped, so it can still take effect once
    // there are more.
    EXPECT_TRUE(firstMusic) << "the wish waits for four tracks";

    Offer({0, kThemeTrack, 5, 7});
    chooser.fisrtMusicOfThisBatch = true;
    EXPECT_EQ(Next(), kThemeTrack);
    EXPECT_NE(Next(), kThemeTrack);

    firstMusic = true;
    progress.enabledTracks[kThemeTrack] = false;
    Offer({0, 1, 5, 7});
    EXPECT_NE(Next(), kThemeTrack);
    // A theme that is disabled cannot be played, but the wish is used up all the same.
    EXPECT_FALSE(firstMusic);
}

}  // namespace
}  // namespace zomilo
