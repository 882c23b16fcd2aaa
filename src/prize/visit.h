#pragma once

#include <vector>

#include "engine/runtime.h"
#include "shell/prize_machine_link.h"

namespace zomilo {

// One stay at the prize machine: it hands out the marbles, plays the music, passes jackpots to the dispenser, and
// decides when the visit is over and where the game goes next.
class PCK_Controller final : public PrizeMachineLink {
  public:
    bool initialized = false;
    // The marbles brought into the visit.
    int marbles = 0;
    bool ended = false;
    // The opening show is still running.
    bool marbleRefilling = true;
    // Prizes are being dispensed, or are about to be.
    bool managingJackpot = false;
    // The machine's music or the preview of a track just won; none in silence.
    Ref<AudioSource> aS;
    bool playingTrack = false;

    void InitializeMarbles();
    void CheckIfPachinkoEnded();
    void End();

    void PlayMusic();
    void PlayingTrack(AudioSource* trackAS);
    void FadePachinkoMusic();

    // The prizes are owed from this moment; the dispenser opens a second later.
    void ManageJackpot(int givenJackpot);
    void ActivateCallUnlocks() { callUnlocks = true; }
    void LoadUnlocks();
    // Dispenses what an interrupted visit left owing.
    void ResumeUnlocks();
    // With the last prize paid: what the jackpot's end leaves in the game state.
    void JackpotPaid();
    // With the board back: the machine returns to play.
    void EndJackpot();
    // While it holds, no roll starts and the visit does not end.
    bool PrizesPending() const;

    // As much as one ordinary marble gives.
    void AddProgress();
    // The marbles on the board sit out a film.
    void PauseMarbles();
    void UnpauseMarbles();

    int MarblesRemaining() const override;
    bool ManagingJackpot() const override { return managingJackpot; }
    bool SlotsProgressSpent() const override;
    int MarblesInRoll() const override;
    void SettleRoll() override;
    bool LaunchersTakeInput() const override;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void OpenVisit();
    void WatchTrackPreview();
    void Skip();
    void HoldPlayForPrizes();
    bool NothingLeftToDo() const;

    int jackpot = 0;
    bool callUnlocks = false;
    bool checkEndingNextFrame = false;
    // Seconds for which the visit cannot end.
    float dontEndPachinkoTimer = 0;
    std::vector<Object*> pausedMarbles;
    // The progress that a skip adds a moment after it.
    CallId skipProgress_{};
};

inline Ref<PCK_Controller> PCK_controller;

}  // namespace zomilo
