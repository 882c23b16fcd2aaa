/*
 * Shows an entry's record and last score and settles the run that has just ended. UpdateScores
 * copies the old scores, lets RecordRun write the new ones, and hands the plates the differences.
 * The spins and ResetMarbles follow as delayed calls, so the run's marbles stay in
 * alternateMarbles until then.
 */
#include "menus/survival/score_board.h"

#include "core/global_control.h"
#include "shell/global_audio.h"

namespace zomilo {
namespace {

const Sheet kShellArt{"shell/menu"};
const Sound recordSound{"menus/sounds/record"};
const Sound scoreSound{"menus/sounds/score"};

// The places in Scores.
constexpr size_t kRecord = 0;
constexpr size_t kLast = 1;
constexpr int kMedalRecord = 100;

// Seconds after the board is drawn.
constexpr float kLastScoreSpinDelay = 0.25f;
constexpr float kRecordSpinDelay = 0.5f;
constexpr float kMarblesDelay = 0.5f;

constexpr Vec2 kRecordPosition{-1.95f, -1.95f};
constexpr Vec2 kLastScorePosition{1.95f, -1.95f};
// On the record's plate.
constexpr Vec2 kMedalPosition{-1.05f, 1.2f};
constexpr float kMedalScale = 0.62f;
constexpr Vec2 kStockPosition{0, -3.38f};

// Gives a reference into the global scores, so what RecordRun writes through it lands there.
Scores& ScoresOf(std::string_view minigame) {
    if (minigame == kMix) return globalControl->MIXscores;
    return minigame == kMax ? globalControl->MAXscores : globalControl->minigamesScores[minigame];
}

DigitRow& SpawnStock(Object& parent) {
    Object& plate = SpawnPicture(parent, kMenuBoards["short-plate"], kStockPosition, 1.1f).object();
    SpawnPicture(plate, kShellArt["marble-red"], {-0.72f, -0.36f}, 1.15f);
    return SpawnDigits(plate, {.position = {0.25f, 0}, .scale = 0.42f, .shadow = {}});
}

}  // namespace

SUR_ScoresController::SUR_ScoresController()
    : record(object(), {kRecordPosition, "Record", kMenuBoards["trophy"], tone::kYellow}),
      lastScore(object(), {kLastScorePosition, "Last run", kMenuBoards["flag"], kWhite}),
      medal(SpawnMedal(record.object, kMedalPosition, kMedalScale)),
      marblesCounter(SpawnStock(object())),
      sparkles_(SpawnSparkles(object(), kRecordPosition, {2.5f, 0.8f}, 0)) {}

void SUR_ScoresController::UpdateScores(std::string_view minigame) {
    GlobalControl& game = *globalControl;
    // Capped first, because RecordRun takes this number as the score.
    game.alternateMarbles = std::min(game.alternateMarbles, kMaxMarbles);
    Scores& scores = ScoresOf(minigame);
    // A copy, for RecordRun changes the scores through the reference: with a record of 80, a last
    // score of 60 and a run of 95, the changes shown are 15 and 35.
    const Scores previous = scores;
    // The end of a normal run's batch raises the flag too.
    if (std::exchange(game.backFromMinigames, false) && game.mode == Mode::survival) RecordRun(scores);
    // Asked for at every entry shown, but once the marbles are moved a later call finds none and
    // saves nothing.
    Invoke(kMarblesDelay, &SUR_ScoresController::ResetMarbles);

    const bool showMedal = scores[kRecord] >= kMedalRecord;
    if (showMedal) game.CalculateProgress();

    ShowPlates(true);
    record.Show(scores[kRecord], scores[kRecord] - previous[kRecord]);
    lastScore.Show(scores[kLast], scores[kLast] - previous[kLast]);
    medal.SetActive(showMedal);
    UpdateMarbleCounter();
}

void SUR_ScoresController::ShowPlates(bool shown) {
    record.object.SetActive(shown);
    lastScore.object.SetActive(shown);
}

void SUR_ScoresController::RecordRun(Scores& scores) {
    comingFromMinigame = true;
    scores[kLast] = globalControl->alternateMarbles;
    Invoke(kLastScoreSpinDelay, &SUR_ScoresController::SpinLastScore);
    // An equal score goes on too, so the record spins although its number stays.
    if (scores[kLast] < scores[kRecord]) return;
    scores[kRecord] = scores[kLast];
    Invoke(kRecordSpinDelay, &SUR_ScoresController::SpinRecord);
}

// The stock as it will be with the run's marbles.
void SUR_ScoresController::UpdateMarbleCounter() {
    // The capped sum is the same before and after ResetMarbles moves the marbles, so the counter
    // need not be redrawn then.
    marblesCounter.Show(std::min(globalControl->marbles + globalControl->alternateMarbles, kMaxMarbles), 3);
}

void SUR_ScoresController::ResetMarbles() {
    GlobalControl& game = *globalControl;
    const int moved = std::exchange(game.alternateMarbles, 0);
    game.marbles = std::min(game.marbles + moved, kMaxMarbles);
    game.goldenMarbles = std::min(game.goldenMarbles, kMaxMarbles);
    // The flag keeps a stock that is still full from unlocking again at each later call.
    if (game.marbles == kMaxMarbles && !game._555) {
        game._555 = true;
        game.UnlockAchievements();
    }
    // The exchange stands first so that the flag is cleared whatever was moved. A run without
    // marbles is still saved, while merely turning the wheel writes nothing.
    if (std::exchange(comingFromMinigame, false) || moved > 0) game.SaveData();
}

void SUR_ScoresController::SpinRecord() {
    record.Spin();
    sparkles_.Play();
    globalAudio->Play(recordSound);
}

void SUR_ScoresController::SpinLastScore() {
    lastScore.Spin();
    globalAudio->Play(scoreSound);
}

}  // namespace zomilo
