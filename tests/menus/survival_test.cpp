/*
 * Plays survival runs from the menu and back and checks the scoreboard, the scores and the stock
 * of marbles. Where the score matters, the run's marbles are set by hand and a hit is forced,
 * which makes the result exact. The run then returns to the menu, where the board shows it and the
 * marbles move into the stock a little later. Restarts and sudden closes at chosen moments show
 * what had been saved by then.
 */
#include "menu_test.h"
#include "runs/minigames_controller.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

using testing::ElementsAre;

// Entry 0 comes before the minigames, so each of them stands one above its index. With n minigames
// they take 1 to n, kMaxEntry is n + 1 and kBackEntry n + 2.
constexpr int kSquid = 1 + MinigameIndex("SQD");
constexpr int kMaxEntry = kMinigameCount + 1;
constexpr int kBackEntry = kMinigameCount + 2;

class Survival : public MenuTest {
  protected:
    static SUR_ScoresController& Board() { return Find<SUR_ScoresController>(); }

    // As "041 +004".
    static std::string Read(const ScorePlate& plate) {
        // A hidden difference leaves the bare number. Otherwise the sign is told from the arrow
        // alone, as the digits carry none: 7 after a record of 37 reads "007 -030".
        if (!plate.difference.Active()) return plate.numbers.Text();
        const char sign = plate.differenceArrow.sprite == kMenuBoards["up"] ? '+' : '-';
        return fmt::format("{} {}{}", plate.numbers.Text(), sign, plate.differenceNumbers.Text());
    }

    void StartRun() {
        player->TurnTo(kSquid);
        player->PressAccept();
        ASSERT_TRUE(session->Until("SQD"));
    }

    // Returns as soon as the menu is back.
    void PlayRunOf(int marbles) {
        StartRun();
        // The count is set once the run is going and before the hit that ends it, so it becomes
        // the run's score.
        globalControl->alternateMarbles = marbles;
        minigamesController->Hit();
        ASSERT_TRUE(session->Until("SUR"));
    }
};

TEST_F(Survival, ARunSetsARecordThatSurvivesARestart) {
    Start();
    player->Choose({MainMenu::kSurvival});
    StartRun();
    // Random play may end a run with nothing, so new runs are started until one has scored and the
    // menu is back. 200 rounds of 0.3 s bound this to about a minute of play.
    for (int second = 0; second < 200 && (Scene() != "SUR" || globalControl->minigamesScores["SQD"][0] == 0);
         ++second) {
        if (Scene() == "SUR") {
            player->Settle();
            StartRun();
        }
        // Once the run is over there is only waiting, so that no random press reaches the menu.
        Scene() == "SQD" && !minigamesController->endSurvival ? session->PlayRandomly(0.3f) : session->Wait(0.3f);
    }
    player->Settle();
    const int score = globalControl->minigamesScores["SQD"][0];
    ASSERT_GT(score, 0);
    EXPECT_EQ(Selection(), kSquid);

    Restart();
    player->Choose({MainMenu::kSurvival});
    player->TurnTo(kSquid);
    EXPECT_EQ(Read(Board().record), fmt::format("{:03}", score));
    // Runs that scored 0 added nothing, so the stock equals the one score that counted.
    EXPECT_EQ(globalControl->marbles, score);
}

TEST_F(Survival, TheBoardComparesARunWithTheOnesBefore) {
    // Differences are taken from the record and the last score before the run: 99 after a record
    // of 37 and a last score of 7 gives +62 and +92. A score is cut to 999 before it is compared,
    // so 1200 after 99 gives +900. Equalling the record shows no difference but still earns the
    // fanfare.
    const struct {
        int score;
        const char* record;
        const char* last;
        bool fanfare;
    } runs[] = {
        {37, "037 +037", "037 +037", true},   {37, "037", "037", true},
        {7, "037", "007 -030", false},        {99, "099 +062", "099 +092", true},
        {1200, "999 +900", "999 +900", true},
    };
    Start();
    player->Choose({MainMenu::kSurvival});
    for (const auto& run : runs) {
        SCOPED_TRACE(run.score);
        PlayRunOf(run.score);
        EXPECT_EQ(Read(Board().record), run.record);
        EXPECT_EQ(Read(Board().lastScore), run.last);
        EXPECT_EQ(Board().medal.Active(), run.score >= 100);
        EXPECT_EQ(session->WaitFor([] { return !Playing("menus/sounds/record").empty(); }, 1), run.fanfare);
        // The marbles need 2.7 s to reach the stock, and the next run must not begin before that.
        session->Wait(3);
    }
    // The scores add up to 1380, more than the stock can hold, so it stops at its limit.
    EXPECT_EQ(Board().marblesCounter.Text(), "999");
    EXPECT_EQ(globalControl->marbles, kMaxMarbles);
    EXPECT_TRUE(globalControl->_555);
}

TEST_F(Survival, ARunIsSavedAlthoughTheWheelIsTurnedAtOnce) {
    Start();
    player->Choose({MainMenu::kSurvival});
    PlayRunOf(12);
    player->Move(1);
    // One second is less than the marbles take to reach the stock, so the restart comes while they
    // are still on their way.
    session->Wait(1);
    Restart();
    EXPECT_THAT(globalControl->minigamesScores["SQD"], ElementsAre(12, 12));
    // The wheel has moved on, but the score belongs to the minigame that was played.
    EXPECT_THAT(globalControl->minigamesScores["PLU"], ElementsAre(0, 0));
    EXPECT_EQ(globalControl->marbles, 12);
}

// In play its marbles are not the player's yet; from its end on, a close at any moment finds them and the score kept.
TEST_F(Survival, ARunThatHasEndedSurvivesACloseAtAnyMoment) {
    constexpr int kScore = 37;
    // A negative count closes the game in mid-run. 0 closes it right after the hit, before another
    // frame has passed.
    const auto play = [this](int framesAfterTheEnd) {
        Start([](Progress& profile) { profile.minigamesScores["SQD"] = {20, 5}; });
        player->Choose({MainMenu::kSurvival});
        StartRun();
        globalControl->alternateMarbles = kScore;
        if (framesAfterTheEnd >= 0) minigamesController->Hit();
        session->Step(std::max(framesAfterTheEnd, 0));
        CloseAndRestart();
    };
    play(-1);
    EXPECT_THAT(globalControl->minigamesScores["SQD"], ElementsAre(20, 5));
    // The run had not ended, so its 37 marbles are lost and the old scores stand.
    EXPECT_EQ(globalControl->marbles, 0);

    // Until the marbles are in the stock, 2.7 s after the end, and a little beyond.
    for (int frame = 0; frame <= Session::FramesIn(3); ++frame) {
        SCOPED_TRACE(frame);
        play(frame);
        ASSERT_THAT(globalControl->minigamesScores["SQD"], ElementsAre(kScore, kScore));
        // Equality rules out both a loss and marbles that are added twice, once on closing and
        // once on starting.
        ASSERT_EQ(globalControl->marbles, kScore);
    }
}

// Also when the game is closed on the way back to the menu.
TEST_F(Survival, LeavingThroughThePauseMenuSavesTheMarbles) {
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        Start();
        player->Choose({MainMenu::kSurvival});
        StartRun();
        globalControl->alternateMarbles = 5;
        session->Press(Button::start);
        // The wheel is turned until it stands on the exit, whatever entry it opened on. The wait
        // in the loop comes before each move, giving the menu time to open or to finish a step.
        for (int moves = 0; moves < 4 && pauseController->Wheel().selection != PauseController::kExit; ++moves) {
            session->Wait(0.5f);
            player->Move(1);
        }
        if (closed) {
            player->PressAccept();
            session->Wait(0.5f);
            // The close must fall into the transition; otherwise this case would test the same as
            // the other.
            ASSERT_TRUE(sceneChangeController->transitioning);
            CloseAndRestart();
        } else {
            player->Accept();
            ASSERT_EQ(Scene(), "SUR");
            Restart();
        }
        EXPECT_EQ(globalControl->marbles, 5);
    }
}

TEST_F(Survival, TheEndOfANormalBatchIsNotRecorded) {
    Start([](Progress& profile) { profile.MIXscores = {30, 20}; });
    globalControl->mode = Mode::normal;
    globalAudio->ClearMusic();
    minigamesController->StartMinigames(true);
    ASSERT_TRUE(session->Until("PCK", 120));
    // The flag has to be up here, or finding it down at the end would prove nothing.
    ASSERT_TRUE(globalControl->backFromMinigames);
    pauseController->Exit();
    player->Settle();
    player->Choose({MainMenu::kSurvival});
    EXPECT_THAT(globalControl->MIXscores, ElementsAre(30, 20));
    EXPECT_FALSE(globalControl->backFromMinigames);
}

TEST_F(Survival, OnlyWhatIsUnlockedIsOffered) {
    Start([](Progress& profile) {
        profile.unlockedMinigames = {"SQD", "MTO"};
        profile.minigamesPieces = {};
    });
    player->Choose({MainMenu::kSurvival});
    // With two minigames unlocked, kMaxEntry is left out of the round.
    EXPECT_THAT(Round(), ElementsAre(0, 1, kSquid, kBackEntry));
    player->Cancel();
    EXPECT_EQ(Selection(), MainMenu::kSurvival);

    globalControl->UnlockAllMinigames();
    player->Accept();
    // Two steps left from entry 0 pass the back entry and reach kMaxEntry, which is there now that
    // everything is unlocked.
    player->Move(-2);
    EXPECT_EQ(Selection(), kMaxEntry);
    // With a single minigame left to draw from, the run has to open with SQD.
    globalControl->unlockedMinigames = {"SQD"};
    player->PressAccept();
    EXPECT_TRUE(session->Until("SQD", 5));
    EXPECT_TRUE(minigamesController->mix && minigamesController->max);
}

}  // namespace

}  // namespace zomilo
