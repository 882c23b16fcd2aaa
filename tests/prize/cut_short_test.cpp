// Visits cut short while a roll or a jackpot is under way: closed as closing the window does, or left through the pause
// menu. Each ends as it does when it is played out, at the latest once the next visit has paid what is owed.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/global_control.h"
#include "playtest/films.h"
#include "playtest/machine.h"
#include "playtest/temporary_folder.h"
#include "prize/counter.h"
#include "prize/marbles.h"
#include "prize/slots.h"
#include "prize/visit.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

enum class Cut { closed, left };

std::string Name(Cut cut) { return cut == Cut::closed ? "Closed" : "Left"; }
void PrintTo(Cut cut, std::ostream* out) { *out << Name(cut); }

// What the profile holds of the machine.
struct Profile {
    int jackpots = 0;
    // The prizes won less those held: the same before and after, when each is paid once.
    int unpaid = 0;
    bool goldenLight = false;
    float bar = 0;
    std::array<float, 2> hole{};

    static Profile Now() {
        const GlobalControl& state = *globalControl;
        return {state.jackpots, state.jackpots - Winnings(), state.goldenIndicator, state.slotsProgress,
                state.pachinkoHole};
    }
};

// Moments from the start of what is swept to its end, this many seconds apart.
std::vector<int> Moments(int frames, float seconds) {
    std::vector<int> moments;
    for (int frame = 0; frame <= frames; frame += Session::FramesIn(seconds)) moments.push_back(frame);
    return moments;
}

bool MachineIdle() { return !PCK_slotsController->AreSlotsWorking() && !PCK_controller->PrizesPending(); }

class CutShort : public testing::Test {
  protected:
    // At the machine after the intro, on a data folder of its own, with a full bar and the golden light on.
    void Open(int jackpots = 0) {
        session.reset();
        folder.emplace();
        session = std::make_unique<Session>(Session::Options{.game = {.seed = seed}, .data = folder->Path()});
        ASSERT_TRUE(BootAfterIntro(*session, 20));
        globalControl->slotsProgress = 1;
        globalControl->goldenIndicator = true;
        globalControl->jackpots = jackpots;
        ASSERT_TRUE(VisitMachine(*session));
        session->Wait(2);
        before = Profile::Now();
    }

    // Left, the machine runs on behind the curtain for a moment.
    void CutOff(Cut cut) {
        if (cut == Cut::left) return pauseController->Exit();
        session->Close();
        session.reset();
        session = std::make_unique<Session>(Session::Options{.game = {.seed = seed}, .data = folder->Path()});
        ASSERT_TRUE(session->Boot());
    }

    // The next visit, with no marbles, up to its end.
    void VisitAgain() {
        ASSERT_TRUE(session->Until("MMU"));
        globalControl->marbles = 0;
        ASSERT_TRUE(VisitMachine(*session));
        ASSERT_TRUE(session->WaitFor([] { return !sceneChangeController->loadingScene.empty(); }));
        EXPECT_EQ(session->Errors(), 0);
    }

    void CutAndVisitAgain(Cut cut) {
        ASSERT_NO_FATAL_FAILURE(CutOff(cut));
        ASSERT_NO_FATAL_FAILURE(VisitAgain());
    }

    // A jackpot of that many, and the golden light that it came with, are over.
    void ExpectJackpotEnded(int prizes) {
        const Profile after = Profile::Now();
        EXPECT_EQ(after.jackpots, before.jackpots + prizes);
        EXPECT_EQ(after.unpaid, before.unpaid);
        EXPECT_FALSE(after.goldenLight);
        EXPECT_EQ(after.bar, 0);
        EXPECT_NE(after.hole, before.hole);
    }

    std::optional<TemporaryFolder> folder;
    std::unique_ptr<Session> session;
    uint64_t seed = 1;
    Profile before;
};

class CutDispense : public CutShort, public testing::WithParamInterface<Cut> {};

TEST_P(CutDispense, AtAnyMomentEndsTheJackpotAsPlayingItOutDoes) {
    constexpr int kPrizes = 2;
    const auto win = [this] {
        Open();
        static_cast<SlotResult&>(*PCK_slotsController) = {kPrizes, kPrizes, kPrizes, ResultKind::jackpot};
        PCK_slotsController->ApplyCheat();
        ASSERT_TRUE(session->WaitFor([] { return PCK_controller->managingJackpot; }));
    };
    ASSERT_NO_FATAL_FAILURE(win());
    int frames = 0;
    for (; PCK_controller->managingJackpot; ++frames) session->Step();
    // Until the hole has moved on.
    session->Wait(1);
    ExpectJackpotEnded(kPrizes);

    for (const int moment : Moments(frames, 0.25f)) {
        SCOPED_TRACE(moment);
        ASSERT_NO_FATAL_FAILURE(win());
        session->Step(moment);
        ASSERT_NO_FATAL_FAILURE(CutAndVisitAgain(GetParam()));
        ExpectJackpotEnded(kPrizes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutDispense, testing::Values(Cut::closed, Cut::left),
                         [](const auto& info) { return Name(info.param); });

struct Roll {
    const char* name;
    // A roll that is drawn when none is given. Drawn with the jackpots that the test gives, it is never a battle.
    SlotResult given;
    bool won;
};

const Roll kRolls[] = {{"DrawnWon", {}, true},
                       {"DrawnLost", {}, false},
                       {"BattleWon", {2, 5, 2, ResultKind::fight}, true},
                       {"BattleLost", {2, 5, 2, ResultKind::fight}, false}};

void PrintTo(const Roll& roll, std::ostream* out) { *out << roll.name; }

// What a roll has come to so far.
struct Outcome {
    // The reels have stopped on the result, or are stopping.
    bool stopped = false;
    // Those of a jackpot that is settled.
    int prizes = 0;
    // The reels have come to a battle that has not begun: a cut then draws its outcome.
    bool battleToCome = false;

    static Outcome Now() {
        const PCK_SlotsController& slots = *PCK_slotsController;
        const bool battle = slots.finishingRotation && slots.resultKind == ResultKind::fight;
        const bool settled = slots.finishingRotation && !battle;
        return {slots.finishingRotation, settled && slots.resultKind == ResultKind::jackpot ? slots.resultLeft : 0,
                battle};
    }
};

class CutRoll : public CutShort, public testing::WithParamInterface<std::tuple<Roll, Cut>> {};

// Won or lost where the reels stop, or in the battle that follows them.
TEST_P(CutRoll, AtAnyMomentKeepsWhatItCameTo) {
    const auto& [roll, cut] = GetParam();
    const auto start = [&] {
        Open(10);
        if (roll.given.resultKind == ResultKind::nothing) {
            PCK_slotsController->AddToQueue();
        } else {
            static_cast<SlotResult&>(*PCK_slotsController) = roll.given;
            PCK_slotsController->ApplyCheat();
        }
    };
    // The lot falls the same in every game of a seed, up to where it is cut.
    int frames = 0;
    for (bool found = false; !found; ++seed) {
        ASSERT_LT(seed, 50u) << "no seed gives that outcome";
        ASSERT_NO_FATAL_FAILURE(start());
        for (frames = 0; !MachineIdle(); ++frames) session->Step();
        found = (globalControl->jackpots > before.jackpots) == roll.won;
    }
    --seed;

    for (const int moment : Moments(frames, 0.5f)) {
        SCOPED_TRACE(moment);
        ASSERT_NO_FATAL_FAILURE(start());
        session->Step(moment);
        Outcome outcome = Outcome::Now();
        ASSERT_NO_FATAL_FAILURE(CutOff(cut));
        for (; PCK_slotsController; session->Step()) outcome = Outcome::Now();
        ASSERT_NO_FATAL_FAILURE(VisitAgain());
        if (outcome.battleToCome && globalControl->jackpots > before.jackpots) outcome.prizes = roll.given.resultLeft;
        if (outcome.prizes > 0) {
            ExpectJackpotEnded(outcome.prizes);
        } else {
            const Profile after = Profile::Now();
            EXPECT_EQ(after.jackpots, before.jackpots);
            EXPECT_EQ(after.unpaid, before.unpaid);
            EXPECT_TRUE(after.goldenLight);
            EXPECT_EQ(after.bar, outcome.stopped ? 0 : 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rolls, CutRoll,
                         testing::Combine(testing::ValuesIn(kRolls), testing::Values(Cut::closed, Cut::left)),
                         [](const auto& info) {
                             return std::get<Roll>(info.param).name + Name(std::get<Cut>(info.param));
                         });

class CutBattle : public CutShort, public testing::WithParamInterface<Cut> {};

// Cut between the reels' stop and the battle, the battle is fought all the same: its outcome is drawn at the cut, at
// the rank of that moment, at which it is always won.
TEST_P(CutBattle, BeforeItBeginsIsFoughtAllTheSame) {
    constexpr int kPrizes = 2;
    constexpr int kCertainWin = 220;
    const auto stop = [this] {
        Open(10);
        globalControl->rank = kCertainWin;
        static_cast<SlotResult&>(*PCK_slotsController) = {kPrizes, 5, kPrizes, ResultKind::fight};
        PCK_slotsController->ApplyCheat();
    };
    ASSERT_NO_FATAL_FAILURE(stop());
    int frames = 0;
    for (; PCK_slotsController->resultKind == ResultKind::fight; ++frames) session->Step();
    ASSERT_GT(frames, 1);

    for (const int moment : Moments(frames - 1, 0.5f)) {
        SCOPED_TRACE(moment);
        ASSERT_NO_FATAL_FAILURE(stop());
        session->Step(moment);
        ASSERT_EQ(PCK_slotsController->resultKind, ResultKind::fight);
        ASSERT_NO_FATAL_FAILURE(CutAndVisitAgain(GetParam()));
        ExpectJackpotEnded(kPrizes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutBattle, testing::Values(Cut::closed, Cut::left),
                         [](const auto& info) { return Name(info.param); });

class CutSkip : public CutShort, public testing::WithParamInterface<Cut> {};

// The marbles skipped into a roll are spent where its result is drawn. A visit cut short before then keeps them, and
// one cut short after keeps what the roll came to.
TEST_P(CutSkip, AtAnyMomentKeepsTheMarblesOrTheirRoll) {
    constexpr int kSkipped = 150;
    const auto skip = [this] {
        session.reset();
        session = std::make_unique<Session>(Session::Options{.game = {.seed = seed}, .data = folder.emplace().Path()});
        ASSERT_TRUE(BootAfterIntro(*session, kSkipped));
        ASSERT_TRUE(VisitMachine(*session));
        session->Wait(1);
        before = Profile::Now();
        pauseController->skip = true;
        session->Step();
        ASSERT_TRUE(PCK_slotsController->AreSlotsWorking());
    };
    ASSERT_NO_FATAL_FAILURE(skip());
    int frames = 0;
    for (; PCK_slotsController->AreSlotsWorking() || PCK_controller->PrizesPending(); ++frames) session->Step();

    for (const int moment : Moments(frames, 0.25f)) {
        SCOPED_TRACE(moment);
        ASSERT_NO_FATAL_FAILURE(skip());
        session->Step(moment);
        bool drawn = PCK_slotsController->finishingRotation || !PCK_slotsController->AreSlotsWorking();
        ASSERT_NO_FATAL_FAILURE(CutOff(GetParam()));
        for (; PCK_slotsController; session->Step()) drawn = drawn || PCK_slotsController->finishingRotation;
        ASSERT_TRUE(session->Until("MMU"));
        EXPECT_EQ(globalControl->marbles, drawn ? 0 : kSkipped);
        EXPECT_TRUE(drawn || globalControl->jackpots == before.jackpots);
    }
}

// Of fewer marbles than make a roll, a skip adds one capture's progress a moment later; a cut before then adds it at
// once, and only once.
TEST_P(CutSkip, OfAFewMarblesKeepsTheirProgress) {
    constexpr int kSkipped = 50;
    session = std::make_unique<Session>(Session::Options{.game = {.seed = seed}, .data = folder.emplace().Path()});
    ASSERT_TRUE(BootAfterIntro(*session, kSkipped));
    ASSERT_TRUE(VisitMachine(*session));
    session->Wait(1);
    const float progress = ProgressAfterCapture(globalControl->slotsProgress, false, globalControl->jackpots);
    pauseController->skip = true;
    session->Step();
    ASSERT_NO_FATAL_FAILURE(CutOff(GetParam()));
    ASSERT_TRUE(session->Until("MMU"));
    EXPECT_EQ(globalControl->marbles, 0);
    EXPECT_FLOAT_EQ(globalControl->slotsProgress, progress);
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutSkip, testing::Values(Cut::closed, Cut::left),
                         [](const auto& info) { return Name(info.param); });

class CutBurst : public CutShort, public testing::WithParamInterface<Cut> {};

// A launch takes three marbles at once and fires them one by one. Paused at any frame of that, the counter shows the
// marbles not fired yet: those are what the visit keeps, however it is cut short, and none of them is fired after.
TEST_P(CutBurst, AtAnyFrameKeepsWhatTheCounterShows) {
    constexpr int kMarbles = 20;
    for (int frame = 0; frame <= Session::FramesIn(0.35f); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        session.reset();
        session = std::make_unique<Session>(Session::Options{.data = folder.emplace().Path()});
        ASSERT_TRUE(BootAfterIntro(*session, kMarbles));
        ASSERT_TRUE(VisitMachine(*session));
        session->Wait(1);
        session->Hold(Button::left);
        session->Step(10);
        session->Release(Button::left);
        session->Step(frame);
        session->Press(Button::start);
        ASSERT_TRUE(pauseController->paused);
        const int shown = PCK_counterController->Shown();
        size_t fired = FindAllWithTag(Tag::marble).size();

        ASSERT_NO_FATAL_FAILURE(CutOff(GetParam()));
        for (; PCK_controller; session->Step()) fired = std::max(fired, FindAllWithTag(Tag::marble).size());
        ASSERT_TRUE(session->Until("MMU"));
        EXPECT_EQ(globalControl->marbles, shown);
        EXPECT_EQ(int(fired) + shown, kMarbles);
        ASSERT_NO_FATAL_FAILURE(CutOff(Cut::closed));
        EXPECT_EQ(globalControl->marbles, shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutBurst, testing::Values(Cut::closed, Cut::left),
                         [](const auto& info) { return Name(info.param); });

// A marble that leaves the cabinet after the player has left is not given back: the exit has settled the stock.
TEST_F(CutShort, LeftWithAMarbleOnItsWayOutKeepsTheStockAsShown) {
    ASSERT_NO_FATAL_FAILURE(Open());
    PCK_MarbleController& marble = *PCK_marbleCreator->GetMarble(true);
    marble.object().SetPosition({6.5f, 2});
    marble.object().SetActive(true);
    const int shown = PCK_counterController->Shown();
    const int golden = globalControl->goldenMarbles;
    pauseController->TogglePause();
    pauseController->Exit();
    ASSERT_TRUE(session->Until("MMU"));
    EXPECT_EQ(globalControl->marbles, shown);
    EXPECT_EQ(globalControl->goldenMarbles, golden);
}

class CutFilm : public CutShort, public testing::WithParamInterface<Screening::Branch> {};

// Its outcome was settled before it began. Each game below is the one played out first, up to where it is cut.
TEST_P(CutFilm, ClosedAtAnyMomentKeepsItsOutcome) {
    const auto start = [this] {
        session.reset();
        folder.emplace();
        session = StartFilm({"Egg", GetParam()}, {.data = folder->Path()});
        globalControl->goldenIndicator = true;
    };
    start();
    // Through the film and the reels' show of its outcome, up to the jackpot's dispense.
    int frames = 0;
    for (; pauseController->inCinematic || !(PCK_controller->managingJackpot || MachineIdle()); ++frames) {
        session->Step();
    }
    ASSERT_TRUE(session->WaitFor(MachineIdle));
    const Profile played = Profile::Now();
    EXPECT_EQ(played.goldenLight, GetParam() == Screening::lost);
    EXPECT_EQ(played.bar, 0);

    for (const int moment : Moments(frames, 1)) {
        SCOPED_TRACE(moment);
        start();
        session->Step(moment);
        ASSERT_NO_FATAL_FAILURE(CutAndVisitAgain(Cut::closed));
        const Profile after = Profile::Now();
        EXPECT_EQ(after.jackpots, played.jackpots);
        EXPECT_EQ(after.unpaid, played.unpaid);
        EXPECT_EQ(after.goldenLight, played.goldenLight);
        EXPECT_EQ(after.bar, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Branches, CutFilm, testing::Values(Screening::won, Screening::lost),
                         [](const auto& info) { return info.param == Screening::won ? "Won" : "Lost"; });

}  // namespace
}  // namespace zomilo
