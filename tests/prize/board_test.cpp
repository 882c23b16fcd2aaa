/*
 * Plays the prize machine's board in a running session, to measure how often bursts reach each
 * hole and to check that marbles drain, that the hole moves and that the launchers share the
 * stock. Each test begins with Open, since globalControl is used only after the boot and the PCK_
 * pointers only after the visit has begun. The tests then set state directly through these and let
 * the session run the frames until the board has settled. The TEST_P tests run once for each
 * design, while the TEST_F tests open a fixed one and must not call GetParam.
 */
#include "prize/board.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "core/global_control.h"
#include "playtest/machine.h"
#include "prize/board_designs.h"
#include "prize/counter.h"
#include "prize/hole.h"
#include "prize/launchers.h"
#include "prize/marbles.h"

namespace zomilo {
namespace {

// The charges that holding a direction can give.
constexpr int kChargeSteps = 45;
// A player who aims at a charge lets go somewhere within that many frames.
constexpr int kAimSteps = 5;
constexpr int kBurst = 3;

// The part of the marbles that the hole gets: over all charges, and at the best aim.
struct Shares {
    double mean = 0;
    double best = 0;
};

std::vector<Vec2> HolesOf(int design) {
    std::vector<Vec2> holes;
    for (const auto& row : GetBoardDesign(design).holeRows) holes.insert(holes.end(), row.begin(), row.end());
    return holes;
}

class Board : public testing::TestWithParam<int> {
  protected:
    // The design is set after the boot, which provides globalControl, and before the visit, so
    // that the machine opens with it.
    void Open(int design, int marbles) {
        ASSERT_TRUE(BootAfterIntro(session, marbles));
        globalControl->pachinkoDesign = design;
        ASSERT_TRUE(VisitMachine(session));
        session.Wait(2);
    }

    // The bar is kept empty, so that no roll moves the hole.
    bool EmptyBoard(float seconds) {
        // Both conditions are needed: right after a launch no marble may be out yet, although the
        // stock has already been charged for the burst.
        return session.WaitFor(
            [] {
                globalControl->slotsProgress = 0;
                return PCK_inputController->marblesRemaining == PCK_inputController->visualMarblesRemaining &&
                       !FindWithTag(Tag::marble);
            },
            seconds);
    }

    // How many marbles of one burst the hole gets.
    int Fire(Launcher& launcher, float charge) {
        // Refilling the stock before each burst makes the check below exact: three marbles go out,
        // and one given back after leaving the cabinet would show as a surplus.
        PCK_inputController->marblesRemaining = PCK_inputController->visualMarblesRemaining = kMaxMarbles;
        // The captures are a running total, so the burst's own share is the difference.
        const int before = PCK_holeController->captures;
        launcher.velocity = charge;
        PCK_inputController->ManageShoot(launcher);
        EXPECT_TRUE(EmptyBoard(20)) << "a marble is stuck at charge " << charge;
        EXPECT_EQ(PCK_inputController->marblesRemaining, kMaxMarbles - kBurst) << "a marble left the cabinet";
        return PCK_holeController->captures - before;
    }

    // One burst at every charge.
    Shares Sweep(Launcher& launcher) {
        std::vector<int> caught;
        // Starts at 1, so the weakest burst has 1/45 of the full charge and the last one all of
        // it.
        for (int step = 1; step <= kChargeSteps; ++step) {
            caught.push_back(Fire(launcher, Launcher::kFullCharge * float(step) / kChargeSteps));
        }
        const auto share = [](auto first, int steps) {
            // The 0.0 makes the sum a double. Five neighbouring charges that caught 3, 0, 3, 1 and
            // 2 marbles give 9 / (5 * 3) = 0.6.
            return std::accumulate(first, first + steps, 0.0) / (steps * kBurst);
        };
        Shares shares{.mean = share(caught.begin(), kChargeSteps)};
        // Slides a window of five charges over the 45 results, 41 windows in all, and keeps the
        // best. A single lucky charge therefore counts only together with its neighbours.
        for (auto aim = caught.begin(); aim + kAimSteps <= caught.end(); ++aim) {
            shares.best = std::max(shares.best, share(aim, kAimSteps));
        }
        return shares;
    }

    Session session;
};

TEST_P(Board, EveryHoleCanBeHitAndOftenEnough) {
    Open(GetParam(), kMaxMarbles);
    const std::vector<Vec2> holes = HolesOf(GetParam());
    double atRandom = 0;
    double atBest = 0;
    double hardest = 1;
    for (Vec2 hole : holes) {
        // The board is symmetric, so a hole on the right stands for its twin.
        if (hole.x < 0) continue;
        PCK_boardCreator->MoveHoleTo(hole.x, hole.y);
        const Shares left = Sweep(PCK_inputController->left);
        const Shares right = Sweep(PCK_inputController->right);
        const double mean = (left.mean + right.mean) / 2;
        // The weights add up to 1 although the left holes are skipped. Of five holes, a central
        // one weighs 1/5 and one on the right 2/5, its twin included.
        const double weight = (hole.x == 0 ? 1.0 : 2.0) / double(holes.size());
        EXPECT_GT(mean, 1.0 / 50) << "hole " << hole.x << ", " << hole.y;
        hardest = std::min(hardest, mean);
        atRandom += mean * weight;
        // At best, the player also picks the better launcher for the hole, whereas the mean takes
        // both alike.
        atBest += std::max(left.best, right.best) * weight;
    }
    // Goes into the test report only; the limits are checked below.
    RecordProperty("captured", fmt::format("{:.3f} at random, {:.3f} at best, {:.3f} at random for the hardest hole",
                                           atRandom, atBest, hardest));
    EXPECT_GE(atRandom, 1.0 / 12);
    EXPECT_GE(atBest, 1.0 / 5);
}

TEST_P(Board, ACrowdOfMarblesDrainsAndNoneEscapes) {
    Open(GetParam(), 50);
    for (int round = 0; round < 10; ++round) {
        FillBoard(30);
        ASSERT_TRUE(EmptyBoard(20));
    }
    // The marbles of FillBoard are not charged to the stock, so a count above 50 would mean that
    // one escaped and was given back.
    EXPECT_EQ(PCK_inputController->marblesRemaining, 50);
}

TEST_P(Board, TheHoleMovesToEveryOtherPlaceOfItsDesign) {
    Open(GetParam(), 50);
    std::set<std::pair<float, float>> seen;
    for (int move = 0; move < 250; ++move) {
        const Vec2 before = PCK_holeController->object().LocalPosition();
        PCK_holeController->ChangePosition();
        session.Wait(0.3f);
        // The place is kept twice, in globalControl and on the object itself, and the two must
        // agree after each move.
        const auto [x, y] = globalControl->pachinkoHole;
        ASSERT_EQ(PCK_holeController->object().LocalPosition(), Vec2(x, y));
        ASSERT_NE(Vec2(x, y), before);
        seen.emplace(x, y);
    }
    // Both tables are indexed by design - 1, so a further design needs an entry in each, or the
    // checks below read past their end.
    constexpr size_t kPins[] = {35, 31, 35, 40};
    constexpr size_t kHoles[] = {16, 14, 6, 5};
    EXPECT_EQ(FindAllWithTag(Tag::enemy).size(), kPins[GetParam() - 1]);
    EXPECT_EQ(seen.size(), kHoles[GetParam() - 1]);
}

// The end of Range is exclusive, hence the + 1; designs count from 1.
INSTANTIATE_TEST_SUITE_P(Designs, Board, testing::Range(1, kBoardDesignCount + 1));

TEST_F(Board, AStoredHoleThatDoesNotFitIsReplaced) {
    // A fresh profile's hole is in a row that the second design does not have.
    Open(2, 50);
    EXPECT_TRUE(GetBoardDesign(2).HasHole(PCK_holeController->object().LocalPosition()));
    EXPECT_EQ(DescribeBadHole(1, {1.5f, -1}), "Hole position is incorrect = (d=1),3,4. Will be reset.");
}

TEST_F(Board, AnEscapedMarbleIsGivenBackAsItWas) {
    Open(1, 50);
    PCK_MarbleController& marble = *PCK_marbleCreator->GetMarble(true);
    // A place outside the cabinet, set before the marble is activated so that it never plays from
    // anywhere else.
    marble.object().SetPosition({6.5f, 2});
    marble.object().SetActive(true);
    ASSERT_TRUE(EmptyBoard(2));
    // This marble was not taken from the stock, so giving it back makes 50 + 1, and it still
    // counts as golden.
    EXPECT_EQ(PCK_counterController->Shown(), 51);
    EXPECT_EQ(globalControl->goldenMarbles, 1);
}

TEST_F(Board, TheLastMarblesAreSharedBetweenTheLaunchers) {
    Open(1, 50);
    struct Case {
        int marbles;
        bool otherCharges;
        int afterFirst;
        int afterSecond;
    };
    // With 7 marbles each launcher gets a full burst of three: 7, 4, 1. If the other launcher is
    // charging, the first takes only part of a short stock: 4 splits into 2 and 2, and 3 into 2
    // and 1. If it is not, the first takes three of 4 and leaves 1, while of 2 it takes one.
    for (const Case& c : {Case{7, true, 4, 1}, {4, true, 2, 0}, {3, true, 1, 0}, {4, false, 1, 0}, {2, false, 1, 0}}) {
        SCOPED_TRACE(c.marbles);
        PCK_InputController& launchers = *PCK_inputController;
        launchers.marblesRemaining = launchers.visualMarblesRemaining = c.marbles;
        session.Hold(Button::right, c.otherCharges);
        session.Press(Button::left);
        EXPECT_EQ(launchers.marblesRemaining, c.afterFirst);
        session.Wait(0.4f);
        session.Press(Button::right);
        session.Wait(0.35f);
        EXPECT_EQ(launchers.marblesRemaining, c.afterSecond);
        EXPECT_EQ(globalControl->marbles, c.afterSecond);
        // Or the visit would end.
        launchers.marblesRemaining = launchers.visualMarblesRemaining = 1;
        session.Wait(1);
    }
}

TEST_F(Board, ALauncherThatIsHeldForTooLongFiresByItself) {
    Open(1, 50);
    session.Hold(Button::left);
    session.Wait(0.85f);
    // At 0.85 seconds the charge is already full but nothing has been fired. The launch has to
    // come by itself within the next half second, with the button still down, and 50 - 3 = 47
    // remain.
    EXPECT_EQ(PCK_inputController->left.velocity, Launcher::kFullCharge);
    EXPECT_EQ(PCK_inputController->marblesRemaining, 50);
    session.Wait(0.5f);
    EXPECT_EQ(PCK_counterController->Shown(), 47);
}

}  // namespace
}  // namespace zomilo
