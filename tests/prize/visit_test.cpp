/*
 * Drives whole visits to the prize machine through a simulated session, from entry to the scene
 * loaded afterwards, and checks what was paid. The fixture boots past the intro, and its helpers
 * set a stock, enter the machine, fire marbles, use the pause menu or force a slot result. Prizes
 * are measured as the growth of Winnings() since the start of a test, and compared with the
 * jackpots counter or an expected number. Much state lives in global controllers, so it has to be
 * set before Open when the machine is to find it on entry.
 */
#include "prize/visit.h"

#include <gtest/gtest.h>

#include "core/global_control.h"
#include "playtest/machine.h"
#include "prize/counter.h"
#include "prize/dispenser.h"
#include "prize/launchers.h"
#include "prize/rank.h"
#include "prize/skins_array.h"
#include "prize/slots.h"
#include "runs/minigames_controller.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

// Where the game goes from the machine; empty while it stays.
std::string Destination() { return sceneChangeController->loadingScene; }

class Visit : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(BootAfterIntro(session, 0)); }

    // The stock is written before the machine is entered, because the visit starts from it. A
    // fatal assertion here ends only this helper, and the calling test runs on.
    void Open(int marbles) {
        globalControl->marbles = marbles;
        ASSERT_TRUE(VisitMachine(session));
    }

    // Succeeds as soon as a scene starts to load, not when it has opened, so the machine's
    // controllers can still be read afterwards.
    bool Leaves(float seconds = 120) {
        return session.WaitFor([] { return !Destination().empty(); }, seconds);
    }

    // Left and right in turn: both at once would answer a menu.
    void Shoot(int frames) {
        const Button side = Button(random.Int(0, 2));
        session.Hold(side);
        session.Step(frames);
        session.Release(side);
    }

    // The burst limit keeps a visit that never ends from hanging the test. Once the end is
    // flagged, the next scene has one second to begin loading.
    bool PlayOut() {
        for (int burst = 0; burst < 20000 && !PCK_controller->ended; ++burst) Shoot(random.Int(2, 28));
        return Leaves(1);
    }

    // False if the menu does not open, or does not offer that.
    bool ChooseInPause(PauseController::Entry entry) {
        // An entry that the wheel marks as skipped is swapped for continue, so a menu that opened
        // is closed again on either path. The return value then tells the caller whether its own
        // choice was made.
        session.Press(Button::start);
        if (!pauseController->paused) return false;
        session.Wait(0.3f);
        if (pauseController->Wheel().entries[entry].skip) entry = PauseController::kContinue;
        while (pauseController->Wheel().selection != entry) {
            session.Press(Button::right);
            session.Wait(0.4f);
        }
        session.Press(Button::accept);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(session.WaitFor([] { return !pauseController->paused; }, 2));
        return entry != PauseController::kContinue;
    }

    // Overwrites only the SlotResult base of the slots controller, then has the controller apply
    // it, so a test can name the three reels and the kind of result instead of waiting for luck.
    void Roll(SlotResult result) {
        static_cast<SlotResult&>(*PCK_slotsController) = result;
        PCK_slotsController->ApplyCheat();
    }

    void Return(int marbles) {
        ASSERT_TRUE(session.Until("MMU"));
        Open(marbles);
    }

    Session session;
    // The fixed seed makes the bursts and menu choices the same on each run, so a failure can be
    // repeated.
    Generator random{7};
};

class Stock : public Visit, public testing::WithParamInterface<int> {};

TEST_P(Stock, IsPlayedToItsEndAndEveryPrizeIsPaid) {
    const int before = Winnings();
    Open(GetParam());
    // The counter is read before the first shot, while it still shows the full stock, capped at
    // kMaxMarbles.
    EXPECT_EQ(PCK_counterController->Shown(), std::min(GetParam(), kMaxMarbles));
    ASSERT_TRUE(PlayOut());
    EXPECT_TRUE(PerMinigame<int>::contains(Destination()));
    EXPECT_EQ(globalControl->marbles, 0);
    // The jackpots counter holds prizes, not winning rolls: a roll of three 3s adds three.
    // Equality here means that none was lost or paid twice.
    EXPECT_EQ(Winnings() - before, globalControl->jackpots);
    EXPECT_EQ(globalControl->_111, globalControl->jackpots > 0);
    // A lower bound on generosity by integer division: 999 marbles must win at least 19 prizes,
    // 1000 at least 20, and 0, 1 or 10 may win none.
    EXPECT_GE(globalControl->jackpots, GetParam() / 50);
    EXPECT_FALSE(pauseController->inPCK);
}

INSTANTIATE_TEST_SUITE_P(Marbles, Stock, testing::Values(0, 1, 10, 999, 1000));

TEST_F(Visit, PausesAndExitsAtAnyMomentLoseNoPrize) {
    const int before = Winnings();
    Open(kMaxMarbles);
    int exitsWhileOwed = 0;
    for (int round = 0; round < 70; ++round) {
        globalControl->slotsProgress = 1;
        for (int burst = random.Int(0, 30); burst > 0 && !PCK_controller->ended; --burst) Shoot(random.Int(2, 28));
        // Or it would end by itself.
        if (PCK_inputController->marblesRemaining < 100) {
            // Both counts are raised together, so that the shown number does not drift from the
            // real one.
            PCK_inputController->marblesRemaining = PCK_inputController->visualMarblesRemaining = kMaxMarbles;
        }
        const auto entry = PauseController::Entry(random.Int(0, 3));
        if (entry == PauseController::kSkip) {
            // Outside a film a skip uses up the marbles and ends the visit, so it is chosen only
            // while one is running.
            if (!pauseController->inCinematic) continue;
            ChooseInPause(entry);
        } else if (ChooseInPause(entry)) {
            // Counted before Return, which opens the machine anew and lets it start paying what is
            // owed.
            exitsWhileOwed += globalControl->remainingPrizes > 0;
            Return(kMaxMarbles);
        }
    }
    ASSERT_TRUE(PlayOut());
    // Guards the test itself: without at least one exit while prizes were owed, the totals would
    // prove nothing about such exits.
    EXPECT_GT(exitsWhileOwed, 0);
    EXPECT_EQ(Winnings() - before, globalControl->jackpots);
    EXPECT_EQ(session.Errors(), 0);
}

TEST_F(Visit, AJackpotIsOwedAtOnceAndPaidAtTheNextVisitEvenWithoutMarbles) {
    const int before = Winnings();
    Open(20);
    session.Wait(2);
    Roll({3, 3, 3, ResultKind::jackpot});
    ASSERT_TRUE(session.WaitFor([] { return PCK_controller->managingJackpot; }));
    // Leaves while the jackpot is being handled but nothing has been given yet. The 20 marbles
    // stay, Winnings() is unchanged, and the 3 prizes are carried to the next visit.
    pauseController->Exit();
    ASSERT_TRUE(session.Until("MMU"));
    EXPECT_EQ(globalControl->marbles, 20);
    EXPECT_EQ(Winnings(), before);

    // With no marbles the visit can do nothing but pay the debt and leave, so the rise of exactly
    // 3 comes from the earlier roll.
    Open(0);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(Winnings(), before + 3);
    EXPECT_EQ(globalControl->remainingPrizes, 0);
}

TEST_F(Visit, ASkipOfManyMarblesEarnsARankAndARoll) {
    globalControl->goldenMarbles = 5;
    Open(150);
    ASSERT_TRUE(ChooseInPause(PauseController::kSkip));
    session.Wait(1);
    EXPECT_EQ(PCK_rankController->CornerStarsNumber(), 15);
    EXPECT_TRUE(PCK_slotsController->rolling);
    EXPECT_EQ(globalControl->goldenMarbles, 0);
    EXPECT_TRUE(Leaves());
}

// Compare the skip of 150 marbles, which starts a roll: 50 start none, and the visit is over
// within three seconds with the progress at 0.4.
TEST_F(Visit, ASkipOfFewerEarnsOneMarblesProgress) {
    Open(50);
    ASSERT_TRUE(ChooseInPause(PauseController::kSkip));
    ASSERT_TRUE(Leaves(3));
    EXPECT_FLOAT_EQ(globalControl->slotsProgress, 0.4f);
}

TEST_F(Visit, ItsEndWaitsForACurtain) {
    Open(0);
    ASSERT_TRUE(session.WaitFor([] { return PCK_controller->ended; }));
    sceneChangeController->ManualTransitionInOut(CurtainType::title, 2);
    // The curtain outlasts the first two seconds, so no scene may load in them. The load must then
    // follow within the next two.
    EXPECT_FALSE(Leaves(2));
    EXPECT_TRUE(Leaves(2));
}

TEST_F(Visit, APauseOnItsLastFrameCanBeLeftForTheFilmThatFollows) {
    globalControl->UnlockAllCheat();
    // A minigame still listed as just unlocked would have to be played before the ending.
    globalControl->justUnlockedMinigames.clear();
    Open(0);
    ASSERT_TRUE(session.WaitFor([] { return PCK_controller->ended; }));
    // The machine leaves half a second after its end, so stopping one frame short puts the key
    // press at the last moment at which a pause is possible.
    session.Step(Time::kFramesPerSecond / 2 - 1);
    session.Press(Button::exit);
    ASSERT_TRUE(pauseController->paused);
    session.Wait(1);
    session.Press(Button::accept);
    EXPECT_TRUE(session.Until("Ending1", 5));
}

TEST_F(Visit, TheCounterShowsTheTrueStockAfterTheRefillShow) {
    minigamesController->survivedMinigames = 9;
    Open(995);
    // The refill show first drives the counter up to kMaxMarbles, although the stock is 995. The
    // second check makes sure that it settles on the real number.
    EXPECT_TRUE(session.WaitFor([] { return PCK_counterController->Shown() == kMaxMarbles; }, 3));
    session.Wait(1);
    EXPECT_EQ(PCK_counterController->Shown(), 995);
}

TEST_F(Visit, TheTutorialHasTenMarblesWinsNothingAndLeadsToTheIntro) {
    globalControl->storyLevel = 0;
    Open(77);
    EXPECT_EQ(PCK_counterController->Shown(), 10);
    EXPECT_FALSE(PCK_controller->aS);
    // Queues a roll by hand, so that the zero jackpots at the end hold even when the slots have
    // been set off.
    PCK_slotsController->AddToQueue();
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(Destination(), "Intro");
    EXPECT_EQ(globalControl->jackpots, 0);
}

TEST_F(Visit, AnEndingWaitsUntilTheLastMinigameHasBeenPlayed) {
    globalControl->UnlockAllMinigames();
    globalControl->UnlockAllTracks();
    Open(0);
    ASSERT_TRUE(Leaves());
    // Unlike in the Ending tests, the list of just unlocked minigames is not cleared and the skins
    // are not filled, so the visit must still lead to a minigame.
    EXPECT_TRUE(PerMinigame<int>::contains(Destination()));
}

// The parameter is the story level, which also picks the film: level 1 leads to Ending1 and level
// 2 to Ending2.
class Ending : public Visit, public testing::WithParamInterface<int> {};

TEST_P(Ending, FollowsTheVisitThatFindsEverythingWon) {
    globalControl->UnlockAllMinigames();
    globalControl->UnlockAllTracks();
    globalControl->justUnlockedMinigames.clear();
    for (SkinCopies& copies : globalControl->skinsDictionary) copies.fill(kCopiesForMedal);
    globalControl->storyLevel = GetParam();
    // With nothing left to give, they are only counted down.
    globalControl->remainingPrizes = 9;
    Open(0);
    ASSERT_TRUE(Leaves(10));
    EXPECT_EQ(Destination(), fmt::format("Ending{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(StoryLevels, Ending, testing::Values(1, 2));

// Sets up a profile that lacks exactly one piece of the TOP minigame, one piece of the last track
// and one copy of the golden SQD skin. The three owed prizes must then be those three, whatever
// their order.
TEST_F(Visit, TheLastOfEachKindUnlocksItsMinigameTrackAndMedal) {
    GlobalControl& state = *globalControl;
    for (std::string_view code : kMinigameCodes) {
        if (code != "TOP") state.UnlockMinigame(code);
        state.skinsDictionary[code].fill(kCopiesForMedal);
    }
    for (int track = 0; track < kTrackCount - 1; ++track) state.UnlockTrack(track);
    state.minigamesPieces["TOP"] = kPiecesPerMinigame - 1;
    state.trackPieces.back() = kPiecesPerTrack - 1;
    state.skinsDictionary["SQD"][kGoldenSkin] = kCopiesForMedal - 1;
    state.remainingPrizes = 3;
    Open(5);
    // Remembered before the new track is played, so that its return afterwards can be checked.
    const Sound music = PCK_controller->aS->Clip();

    ASSERT_TRUE(session.WaitFor([] { return PCK_controller->playingTrack; }));
    EXPECT_EQ(PCK_controller->aS->Clip(), state.tracks.back());
    session.Wait(11.2f);
    EXPECT_EQ(PCK_controller->aS->Clip(), music);
    EXPECT_TRUE(state.AreAllMinigamesUnlocked() && state.AreAllTracksUnlocked() && state.AreAllSkinsCollected());
    EXPECT_EQ(state.lastUnlockedSkins["SQD"], kGoldenSkin);
    EXPECT_TRUE(state._444 && state._777);
    EXPECT_TRUE(PCK_inputController->inputActive);
}

TEST_F(Visit, TheMarblesSitOutAFilmWhoseOutcomeIsThenPaid) {
    const int before = Winnings();
    Open(20);
    session.Wait(2);
    Roll({7, 4, 7, ResultKind::cinematicJackpot});
    ASSERT_TRUE(session.WaitFor(
        [] { return PCK_slotsController->animator.StateTime() > 2.2f && !PCK_inputController->inputActive; }));
    // The marbles are put on the board just before the film starts, after input has been shut off,
    // so no further shot can change their number.
    FillBoard(5);
    ASSERT_TRUE(session.WaitFor([] { return pauseController->inCinematic; }, 2));
    EXPECT_FALSE(FindWithTag(Tag::marble));
    // The outcome is already settled while the film runs, and it may go either way. It is read
    // here to know which payment to expect: a win on 7, 4, 7 pays 7, a loss nothing.
    const bool won = PCK_slotsController->resultKind == ResultKind::jackpot;

    ASSERT_TRUE(session.WaitFor([] { return !pauseController->inCinematic; }));
    EXPECT_EQ(FindAllWithTag(Tag::marble).size(), 5u);
    ASSERT_TRUE(
        session.WaitFor([] { return !PCK_slotsController->AreSlotsWorking() && !PCK_controller->PrizesPending(); }));
    EXPECT_EQ(Winnings() - before, won ? 7 : 0);
    EXPECT_EQ(session.Errors(), 0);
}

TEST_F(Visit, TheReelsShowWhatABattleCameToAndOnlyAWinPays) {
    Open(20);
    session.Wait(2);
    const PCK_SlotsController& slots = *PCK_slotsController;
    constexpr int kBattles = 12;
    int wins = 0;
    for (int battle = 0; battle < kBattles; ++battle) {
        Roll({2, 5, 2, ResultKind::fight});
        ASSERT_TRUE(session.WaitFor([&] { return !slots.AreSlotsWorking() && !PCK_controller->PrizesPending(); }));
        const bool won = slots.resultKind == ResultKind::jackpot;
        wins += won;
        // The sprites count from zero, so index 1 is the number 2 and index 4 the number 5. A win
        // turns the middle reel from 5 to 2, which completes 2, 2, 2 and pays 2 prizes.
        EXPECT_EQ(slots.left.inView.sprite, slots.numberSprites[1]);
        EXPECT_EQ(slots.middle.inView.sprite, slots.numberSprites[won ? 1 : 4]);
        EXPECT_EQ(globalControl->jackpots, wins * 2);
    }
    // Both outcomes must occur among the battles, or one side of the checks above would go
    // untested.
    EXPECT_TRUE(wins > 0 && wins < kBattles);
}

TEST_F(Visit, CapturesDuringARollRaiseTheRankByThreeStarsAtATime) {
    Open(20);
    for (int capture = 0; capture < 6; ++capture) PCK_slotsController->AddToQueue();
    session.Wait(1);
    EXPECT_EQ(globalControl->rank, 30);
    ASSERT_TRUE(
        session.WaitFor([] { return !PCK_slotsController->AreSlotsWorking() && !PCK_controller->PrizesPending(); }));
    EXPECT_EQ(PCK_rankController->CornerStarsNumber(), 0);
}

TEST_F(Visit, MarblesInPlayRideUpWithTheBoard) {
    globalControl->remainingPrizes = 1;
    Open(20);
    ASSERT_TRUE(session.WaitFor([] { return PCK_controller->managingJackpot; }));
    FillBoard(10);
    session.Wait(0.75f);
    // Without this check the loop below would pass on an empty board.
    ASSERT_TRUE(FindWithTag(Tag::marble));
    for (const Object* marble : FindAllWithTag(Tag::marble)) EXPECT_GT(marble->Y(), 5.5f);
    EXPECT_TRUE(session.WaitFor([] { return !FindWithTag(Tag::marble); }, 15));
    // The marbles carried off with the board were placed by the test, and losing them must not
    // touch the stock of 20.
    EXPECT_EQ(PCK_inputController->marblesRemaining, 20);
}

TEST_F(Visit, TheSkinsGalleryRevealsASkinAndFliesOff) {
    auto& gallery = Scenes::Get().ActiveRoot().Spawn({.name = "Gallery"}).Add<SkinsArrayController>();
    EXPECT_EQ(gallery.GetSpritesDictionary().size(), 20u);
    EXPECT_TRUE(gallery.Shows("SQD", 0));
    gallery.Unlock("SQD", 4);
    // The reveal has a delay: after 0.9 seconds the skin is still hidden, and by 3.2 seconds it is
    // shown and the gallery has moved away.
    session.Wait(0.9f);
    EXPECT_FALSE(gallery.Shows("SQD", 4));
    session.Wait(2.3f);
    EXPECT_TRUE(gallery.Shows("SQD", 4));
    EXPECT_EQ(gallery.object().Position(), Vec2(130, 0));
}

}  // namespace
}  // namespace zomilo
