#include "prize/visit.h"

#include "core/global_control.h"
#include "prize/board.h"
#include "prize/cinematics.h"
#include "prize/counter.h"
#include "prize/dispenser.h"
#include "prize/launchers.h"
#include "prize/lights.h"
#include "prize/progress_bar.h"
#include "prize/rank.h"
#include "prize/slots.h"
#include "runs/minigames_controller.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

const Sound pachinkoMusic{"prize/music"};
constexpr float kMusicVolume = 0.9f;
// Seconds into the music at which its phrases start.
constexpr int kPhraseStarts[] = {0, 8, 20, 28};
constexpr float kPreviewSeconds = 11;

constexpr int kTutorialMarbles = 10;
// Seconds.
constexpr float kDispenserDelay = 1;
constexpr float kEndDelay = 0.5f;

// A skip of at least this many marbles earns a roll, some progress, or the counter's signal.
constexpr int kSkipForRoll = 100;
constexpr int kSkipForProgress = 30;
constexpr int kSkipForSignal = 10;

}  // namespace

void PCK_Controller::Awake() {
    PCK_controller = this;
    prizeMachineLink = this;
}

int PCK_Controller::MarblesRemaining() const { return PCK_inputController->visualMarblesRemaining; }

bool PCK_Controller::LaunchersTakeInput() const { return PCK_inputController->inputActive; }

bool PCK_Controller::SlotsProgressSpent() const { return PCK_slotsProgressController->spent; }

void PCK_Controller::SettleRoll() {
    if (IsInvoking(skipProgress_)) {
        CancelInvoke(skipProgress_);
        AddProgress();
    }
    if (PCK_slotsController) PCK_slotsController->SettleFightNow();
}

int PCK_Controller::MarblesInRoll() const { return PCK_slotsController ? PCK_slotsController->marblesInRoll : 0; }

void PCK_Controller::Start() {
    globalInput->gameInputActive = true;
    globalControl->rank = 0;
    globalControl->playing = true;
    Screen::Get().SetKeepAwake(true);
    globalControl->CheckMinigamePiecesUnlockBug();
}

void PCK_Controller::Update() {
    if (!initialized) OpenVisit();
    if (callUnlocks) LoadUnlocks();
    CheckIfPachinkoEnded();
    WatchTrackPreview();
    if (pauseController->skip && !pauseController->inCinematic) Skip();
}

void PCK_Controller::OpenVisit() {
    InitializeMarbles();
    PCK_rankController->ShowRank();
    if (marbles >= 1 && globalControl->storyLevel >= 1) PlayMusic();
}

void PCK_Controller::InitializeMarbles() {
    if (globalControl->storyLevel == 0) {
        globalControl->marbles = kTutorialMarbles;
        globalControl->rank = 0;
        PCK_slotsProgressController->ResetProgress();
        PCK_rankController->UpdateRankCorner();
    }
    PCK_slotsProgressController->UpdateSlotsProgressAdjusted();
    marbles = std::min(globalControl->marbles, kMaxMarbles);
    PCK_inputController->marblesRemaining = marbles;
    PCK_inputController->visualMarblesRemaining = marbles;
    if (marbles > 0) pauseController->inPCK = true;
    initialized = true;
}

void PCK_Controller::Skip() {
    const int skipped = PCK_inputController->marblesRemaining;
    globalControl->goldenMarbles = 0;
    PCK_slotsController->marblesSkipped = skipped;
    if (skipped >= kSkipForRoll) {
        globalControl->rank = skipped / 10 - 10;
        PCK_holeStarsController->ShowStar();
        PCK_slotsController->AddToQueue();
        // Into a roll to come, or the one that turns; one whose result is drawn has taken its rank already.
        const PCK_SlotsController& slots = *PCK_slotsController;
        if (slots.rollQueue > 0 || (slots.rolling && !slots.finishingRotation)) {
            PCK_slotsController->marblesInRoll = skipped;
        }
    } else if (skipped >= kSkipForSignal) {
        if (skipped >= kSkipForProgress) skipProgress_ = Invoke(0.5f, &PCK_Controller::AddProgress);
        dontEndPachinkoTimer = 1.5f;
    }
    PCK_inputController->marblesRemaining = 0;
    PCK_inputController->visualMarblesRemaining = 0;
    PCK_inputController->UpdateMarblesCounter();
    if (skipped >= kSkipForSignal) PCK_counterController->SignalCounter();
    pauseController->skip = false;
}

void PCK_Controller::AddProgress() { PCK_slotsProgressController->AddProgress(false); }

// ---- Music

void PCK_Controller::PlayMusic() {
    // The machine runs on for a moment after an exit, and must not play over the main menu.
    if (pauseController->exiting) return;
    globalAudio->ClearMusic();
    aS = &globalAudio->PlayMusicLoop(pachinkoMusic, kMusicVolume, 1, 0);
    playingTrack = false;
    if (std::exchange(globalControl->firstPCKMusicPlayed, true)) {
        aS->SetTimeSamples(pachinkoMusic.Frequency() * RandomOf(kPhraseStarts));
    }
}

void PCK_Controller::PlayingTrack(AudioSource* trackAS) {
    aS = trackAS;
    playingTrack = true;
}

void PCK_Controller::FadePachinkoMusic() {
    globalAudio->FadeMusic(aS, 1);
    // A preview that is faded out must not hand over to the machine's music in the middle of the film.
    playingTrack = false;
}

void PCK_Controller::WatchTrackPreview() {
    if (!aS || !aS->Clip()) playingTrack = false;
    if (playingTrack && !pauseController->paused && aS->Seconds() > kPreviewSeconds) PlayMusic();
}

// ---- Jackpots

void PCK_Controller::ManageJackpot(int givenJackpot) {
    HoldPlayForPrizes();
    jackpot = givenJackpot;
    globalControl->remainingPrizes = jackpot;
    Invoke(kDispenserDelay, &PCK_Controller::ActivateCallUnlocks);
}

void PCK_Controller::LoadUnlocks() {
    callUnlocks = false;
    PCK_unlocksController->remainingPrizes = jackpot;
    PCK_unlocksController->ShowDispenser();
}

void PCK_Controller::ResumeUnlocks() {
    HoldPlayForPrizes();
    PCK_unlocksController->remainingPrizes = globalControl->remainingPrizes;
    PCK_unlocksController->ShowDispenser();
}

void PCK_Controller::HoldPlayForPrizes() {
    managingJackpot = true;
    PCK_slotsProgressController->spent = true;
    PCK_inputController->inputActive = false;
    PCK_inputController->CancelShoots();
    pauseController->inPCK = false;
}

// A visit left or closed before the board is back ends the jackpot all the same. The board is away, so that nothing of
// it shows until EndJackpot. The bar is empty in any save already.
void PCK_Controller::JackpotPaid() {
    globalControl->goldenIndicator = false;
    if (PCK_slotsController->rollQueue <= 0) PCK_boardCreator->ChooseNextHole();
}

void PCK_Controller::EndJackpot() {
    PCK_inputController->inputActive = true;
    managingJackpot = false;
    // After an exit nobody would clear it again.
    if (PCK_inputController->marblesRemaining > 0 && !pauseController->exiting) pauseController->inPCK = true;
    PCK_slotsController->ManageHole();
    PCK_slotsProgressController->ResetProgress();
    PCK_slotsController->inJackpot = false;
    PCK_goldenIndicatorController->LightOff();
}

bool PCK_Controller::PrizesPending() const { return managingJackpot || globalControl->remainingPrizes > 0; }

// ---- Films

void PCK_Controller::PauseMarbles() {
    pausedMarbles = FindAllWithTag(Tag::marble);
    for (Object* marble : pausedMarbles) marble->SetActive(false);
}

void PCK_Controller::UnpauseMarbles() {
    for (Object* marble : std::exchange(pausedMarbles, {})) marble->SetActive(true);
}

// ---- The end

bool PCK_Controller::NothingLeftToDo() const {
    return PCK_inputController->marblesRemaining <= 0 && !ended && !PrizesPending() && !marbleRefilling &&
           !PCK_slotsController->AreSlotsWorking() && !pauseController->exiting;
}

void PCK_Controller::CheckIfPachinkoEnded() {
    if (dontEndPachinkoTimer > 0) {
        dontEndPachinkoTimer -= Time::Delta();
        return;
    }
    // Two frames in a row, so that no hand-over between the parts of the machine passes for the end.
    const bool idle = NothingLeftToDo();
    const bool idleTwice = idle && checkEndingNextFrame;
    checkEndingNextFrame = idle && !idleTwice;
    if (!idleTwice || FindWithTag(Tag::marble)) return;

    PCK_counterController->SignalCounter();
    globalControl->marbles = 0;
    globalControl->goldenMarbles = 0;
    ended = true;
    playingTrack = false;
    globalAudio->FadeMusic(aS, kEndDelay);
    Invoke(kEndDelay, &PCK_Controller::End);
}

void PCK_Controller::End() {
    if (pauseController->exiting) return;
    // The menu can have opened earlier in this very frame, and a film's fade would leave it without input.
    if (sceneChangeController->transitioning || pauseController->paused) {
        Invoke(Time::kStep, &PCK_Controller::End);
        return;
    }
    const GlobalControl& state = *globalControl;
    if (state.storyLevel == 0) {
        PCK_cinematicsController->Intro();
    } else if (state.storyLevel == 1 && state.AreAllMinigamesUnlocked() && state.AreAllTracksUnlocked() &&
               state.justUnlockedMinigames.empty()) {
        PCK_cinematicsController->Ending1();
    } else if (state.storyLevel == 2 && state.AreAllSkinsCollected()) {
        PCK_cinematicsController->Ending2();
    } else {
        minigamesController->StartMinigames(true);
    }
    PCK_unlocksController->minigamePieceDispensed = false;
    globalAudio->ClearMusic();
}

}  // namespace zomilo
