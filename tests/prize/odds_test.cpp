/*
 * Checks the odds of the prize machine by drawing thousands of times and comparing the share of
 * each outcome with the chance expected of it. Share does the counting for rolls, jackpot sizes,
 * fights and films, while the prize tests tally the kinds themselves as they draw against a
 * Progress. Where a rule leaves nothing to chance, as in the filling of the bar or the alternation
 * of golden skins, the values are compared exactly. The fixture's session has to exist for its
 * generator but is never stepped.
 */
#include <gmock/gmock.h>

#include <map>

#include "playtest/session.h"
#include "prize/prize_choice.h"
#include "prize/slot_odds.h"

namespace zomilo {
namespace {

using enum ResultKind;

// The spread is widest at a chance of one half: sqrt(0.25 / 40000) = 0.0025, four times which is
// kTolerance. Changing one of the two means changing the other.
constexpr int kDraws = 40000;
// Four standard deviations.
constexpr double kTolerance = 0.01;

class Odds : public testing::Test {
  protected:
    static double Share(const auto& happens) {
        int count = 0;
        // The callable draws afresh at each call, and its bool adds 0 or 1.
        for (int draw = 0; draw < kDraws; ++draw) count += happens();
        return double(count) / kDraws;
    }

    // For its generator.
    Session session;
};

TEST_F(Odds, TheBarFillsInThreeCapturesForABeginnerAndThenInFour) {
    const auto fill = [](int jackpots, bool golden) {
        // The loop ends only on exactly 1, so the last capture has to land on a full bar and not
        // just near it.
        std::vector<float> steps{ProgressAfterCapture(0, golden, jackpots)};
        while (steps.back() != 1) steps.push_back(ProgressAfterCapture(steps.back(), golden, jackpots));
        return steps;
    };
    // Pointwise also compares the lengths, so the number of captures is checked along with the
    // values.
    const auto near = [](std::vector<float> steps) { return testing::Pointwise(testing::FloatNear(1e-5f), steps); };
    // The tenth jackpot ends the beginner's pace, and the golden light brings it back.
    EXPECT_THAT(fill(9, false), near({0.4f, 0.76f, 1}));
    EXPECT_THAT(fill(10, false), near({0.33f, 0.6f, 0.87f, 1}));
    EXPECT_THAT(fill(10, true), near({0.4f, 0.76f, 1}));
}

TEST_F(Odds, RollsComeOutAsLuckAndRankSay) {
    struct Case {
        Luck luck;
        // What is added to 0.7 - size / 15.
        double bonus;
        // The part of the missed rolls that come out as a reach. Of the others, 0.4 come out as
        // nothing.
        double reach = 0.5;
    };
    // With 12 jackpots and no bonus, a size of 3 gives a chance of 0.7 - 3 / 15 = 0.5. With none,
    // a size of 1 would give more than 1, which the cap holds at 0.99.
    for (const Case& c : {Case{{.jackpots = 0}, 0.5},
                          {{.jackpots = 4}, 0.2},
                          {{.jackpots = 9}, 0.1},
                          {{.jackpots = 12}, 0},
                          {{.jackpots = 12, .goldenLight = true}, 0.2},
                          {{.jackpots = 12, .rank = 50}, 50.0 / 130}}) {
        SCOPED_TRACE(c.bonus);
        // The chance depends on the size drawn, and the sizes on the rank, so the expected part of
        // misses is itself averaged over as many drawn sizes.
        const double missed = [&] {
            double sum = 0;
            for (int draw = 0; draw < kDraws; ++draw) {
                sum += 1 - std::min(0.99, 0.7 + c.bonus - DrawJackpotSize(c.luck.rank) / 15.0);
            }
            // One free spin in 81 is a jackpot by itself.
            return sum / kDraws * 80 / 81;
        }();
        EXPECT_NEAR(Share([&] { return DrawResult(c.luck).resultKind == reach; }), missed * c.reach, kTolerance);
        EXPECT_NEAR(Share([&] { return DrawResult(c.luck).resultKind == nothing; }), missed * (1 - c.reach) * 0.4,
                    kTolerance);
    }
    EXPECT_EQ(Share([] { return DrawResult({.tutorial = true}).resultKind == nothing; }), 1);
}

TEST_F(Odds, ARankRaisesTheSmallestJackpot) {
    // The floor rises by one for every 40 ranks, starting from 1. Rank 500 would make it 13, but
    // it stops at 9.
    for (const auto& [rank, least] : {std::pair{0, 1}, {40, 2}, {80, 3}, {500, 9}}) {
        const double inRange = Share([rank, least] {
            const int size = DrawJackpotSize(rank);
            return size >= least && size <= kHighestReelNumber;
        });
        // Exactly 1, with no tolerance: a single draw out of range fails the test.
        EXPECT_EQ(inRange, 1) << rank;
    }
}

TEST_F(Odds, FightsAndFilmsComeAndAreWonAsOftenAsTheyShould) {
    struct Case {
        SlotResult result;
        ResultKind becomes;
        double chance;
        double won;
    };
    constexpr int kRank = 55;
    for (const Case& c : {Case{{4, 4, 4, jackpot}, cinematicJackpot, 0, 0.9},
                          {{5, 5, 5, jackpot}, cinematicJackpot, 0.1, 0.9},
                          {{6, 6, 6, jackpot}, cinematicJackpot, 0.7, 0.9},
                          {{7, 7, 7, jackpot}, cinematicJackpot, 0.8, 0.9},
                          {{8, 8, 8, jackpot}, cinematicJackpot, 1, 0.9},
                          {{5, 2, 5, reach}, fight, 0.8, 0.75},
                          {{6, 2, 6, reach}, cinematic, 1, 0.5}}) {
        SCOPED_TRACE(c.result.resultLeft);
        const auto dramatized = [&] {
            // Works on a copy, because Dramatize changes the result in place. A jackpot such as 8,
            // 8, 8 must also lose its matching middle reel, or the reels would give the outcome
            // away.
            SlotResult result = c.result;
            Dramatize(result);
            return result.resultKind == c.becomes && result.resultMiddle != result.resultLeft;
        };
        const auto won = [&] {
            // Starts from the dramatized kind whatever its chance above, so the win is measured
            // even where that chance is 0. The middle reel is 1, unlike any of the outer ones, so
            // a win has to set it.
            SlotResult result{c.result.resultLeft, 1, c.result.resultRight, c.becomes};
            SettleFight(result, kRank);
            return result.resultKind == jackpot && result.resultMiddle == result.resultLeft;
        };
        EXPECT_NEAR(Share(dramatized), c.chance, kTolerance);
        EXPECT_NEAR(Share(won), c.won, kTolerance);
    }
    const auto fourth = [] {
        std::array recent{2, 3};
        // The film drawn must go to the front and push out the older entry: 2, 3 becomes 4, 2. The
        // array is made anew for each draw, so every draw faces the same two recent films.
        return ChooseFilm(recent) == 4 && recent == std::array{4, 2};
    };
    EXPECT_NEAR(Share(fourth), 0.75, kTolerance);
}

Progress AfterIntro() {
    Progress progress;
    progress.UnlockInitialMinigames();
    return progress;
}

TEST_F(Odds, ThePrizeKindFollowsWhatIsMissingAndWhatCameBefore) {
    using enum PrizeKind;
    struct Case {
        PrizeChoice before;
        int rank;
        // How many of each are locked.
        int minigames;
        int tracks;
        double chanceOfMinigame;
        // When it is no minigame piece.
        double chanceOfTrack;
    };
    const Case cases[] = {
        {{}, 0, 20, 25, 0.9, 0.5},
        {{.minigamePieceDispensed = true}, 50, 20, 22, 0.6, 0.3 + 50.0 / 300},
        {{.previousUnlock = minigame}, 0, 20, 25, 0.04, 0.25},
        {{.previousUnlock = track}, 0, 12, 25, 0.25, 0.05},
        {{.previousUnlock = skin, .rePreviousUnlock = minigame}, 0, 7, 12, 0.2, 0.2},
        {{.previousUnlock = skin, .rePreviousUnlock = track}, 0, 3, 8, 0.15, 0.05},
        {{}, 90, 1, 6, 0.6, 0.44},
        {{.firstJackpot = true, .minigamePieceDispensed = true}, 0, 20, 25, 1, 0},
        {{}, 0, 0, 8, 0, 0.6},
        {{.previousUnlock = track}, 0, 0, 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Progress start;
        // Unlocks from this index upwards, which leaves exactly the first c.minigames locked; the
        // tracks below work the same way.
        for (int i = c.minigames; i < kMinigameCount; ++i) start.UnlockMinigame(kMinigameCodes[size_t(i)]);
        for (int i = c.tracks; i < kTrackCount; ++i) start.UnlockTrack(i);
        // Fewer draws, for a prize costs more than a roll.
        constexpr int kPrizes = kDraws / 10;
        std::map<PrizeKind, double> share;
        for (int draw = 0; draw < kPrizes; ++draw) {
            // A prize changes the progress, and the choice remembers earlier kinds, so each draw
            // starts from fresh copies of both.
            Progress progress = start;
            share[PrizeChoice(c.before).ChoosePrize(progress, c.rank).kind] += 1.0 / kPrizes;
        }
        // A tenth of the draws widens the spread by sqrt(10), a little over 3, hence the factor.
        EXPECT_NEAR(share[minigame], c.chanceOfMinigame, kTolerance * 3);
        // The chance of a track applies only to what is left after the minigame pieces: with 0.04
        // and 0.25, that is 0.96 * 0.25 = 0.24 of all prizes.
        EXPECT_NEAR(share[track], (1 - c.chanceOfMinigame) * c.chanceOfTrack, kTolerance * 3);
    }
}

TEST_F(Odds, TheGoldenLightGivesEveryOtherSkinGolden) {
    Progress progress = AfterIntro();
    progress.UnlockAllMinigames();
    progress.UnlockAllTracks();
    progress.goldenIndicator = true;
    PrizeChoice choice;
    for (int prize = 0; prize < 20; ++prize) {
        // With all minigames and tracks unlocked, skins are what is left to give. The same choice
        // and progress serve all 20 draws, since the alternation rests on what was given before;
        // the first is golden.
        EXPECT_EQ(choice.ChoosePrize(progress, 0).index == kGoldenSkin, prize % 2 == 0);
    }
}

TEST_F(Odds, DrawingUntilNothingIsLeftGivesEverythingAndNoMore) {
    for (const bool goldenLight : {false, true}) {
        Progress progress = AfterIntro();
        progress.goldenIndicator = goldenLight;
        PrizeChoice choice;
        std::map<PrizeKind, int> given;
        for (int draw = 0; draw < 3000; ++draw) {
            // The rank runs through 0 to 99 over and over, so the totals have to hold whatever the
            // rank.
            const Prize prize = choice.ChoosePrize(progress, draw % 100);
            ++given[prize.kind];
            // What the dispenser does as it shows the prize.
            progress.CheckMinigamePiecesUnlockBug();
            // The piece is counted here because the choice alone does not do it; the && keeps
            // other kinds from touching the track pieces.
            if (prize.kind == PrizeKind::track && ++progress.trackPieces[size_t(prize.index)] == kPiecesPerTrack) {
                progress.UnlockTrack(prize.index);
            }
        }
        // An empty draw proves that 3000 were enough to exhaust the prizes; only then do the exact
        // totals below mean that nothing is missing or given twice.
        EXPECT_GT(given[PrizeKind::none], 0);
        EXPECT_EQ(given[PrizeKind::minigame], 20 * kPiecesPerMinigame);
        EXPECT_EQ(given[PrizeKind::track], 25 * kPiecesPerTrack);
        EXPECT_TRUE(progress.AreAllMinigamesUnlocked() && progress.AreAllTracksUnlocked());
        for (const SkinCopies& copies : progress.skinsDictionary) EXPECT_THAT(copies, testing::Each(kCopiesForMedal));
    }
    EXPECT_EQ(session.Errors(), 0);
}

}  // namespace
}  // namespace zomilo
