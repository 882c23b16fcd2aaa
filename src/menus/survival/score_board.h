#pragma once

#include "core/progress.h"
#include "menus/survival/score_plate.h"

namespace zomilo {

// The two entries of the survival menu that are not one minigame.
inline constexpr std::string_view kMix = "MIX";
inline constexpr std::string_view kMax = "MAX";

// The record and the last score of the survival menu's entry, and the stock of marbles. It also settles a run that has
// just ended: it records the score, moves the marbles into the stock and saves.
class SUR_ScoresController final : public Component {
  public:
    SUR_ScoresController();

    ScorePlate record;
    ScorePlate lastScore;
    Object& medal;
    DigitRow& marblesCounter;

    // For kMix, kMax or a minigame's code.
    void UpdateScores(std::string_view minigame);
    void HideScores() { ShowPlates(false); }

  private:
    void ShowPlates(bool shown);
    void RecordRun(Scores& scores);
    void UpdateMarbleCounter();
    void ResetMarbles();
    void SpinRecord();
    void SpinLastScore();

    ParticleSystem& sparkles_;
    // A run has been recorded, and is not saved yet.
    bool comingFromMinigame = false;
};

}  // namespace zomilo
