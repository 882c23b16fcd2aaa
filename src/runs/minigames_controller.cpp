/*
 * Runs a session of minigames by the clock of the music: shortly before a track's ten seconds are
 * over it closes the curtain and loads the next scene, then it starts the next track and activates
 * that scene. The Start methods set up the run, and Update leads it through ManagePreloadMinigame,
 * ManagePreactivateMinigame and ActivateMinigame, in that order. `transitionInPlayed` and
 * `activateMinigameNextFrame` record the step reached, and `preloadedMinigame` carries the scene
 * between them. When the music's clock fails, a watchdog on `controlTimer` takes the steps
 * instead. StopPlay ends the clock.
 */
#include "runs/minigames_controller.h"

#include <utility>

#include "core/global_control.h"
#include "runs/difficulty_gauge_controller.h"
#include "runs/heart_controller.h"
#include "shell/console_controller.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

// Seconds into a track.
constexpr float kPreloadTime = 9.75f;
constexpr float kSwitchTime = 10;

// Seconds after the last switch at which the watchdog steps in, and from its curtain to its switch.
constexpr float kWatchdogTime = 11;
// Without a clip there is no position to follow, so the watchdog is the regular clock then. With
// the delay below it switches at about 10.15 seconds.
constexpr float kWatchdogTimeWithoutClip = 9.9f;
// As long as from kPreloadTime to kSwitchTime, so a forced switch gives the curtain the same time
// as an ordinary one.
constexpr float kForcedSwitchDelay = 0.25f;

// The opening of a batch, in seconds.
struct BatchOpening {
    float curtainPause;
    float musicDelay;
    float countDelay;
};
// In both openings the music follows the curtain's pause by 0.15 seconds and the count follows it
// by 0.5.
constexpr BatchOpening kAfterPrizeMachine{.curtainPause = 0.5f, .musicDelay = 0.65f, .countDelay = 1.0f};
constexpr BatchOpening kAfterFilm{.curtainPause = 1.0f, .musicDelay = 1.15f, .countDelay = 1.5f};
// The other runs start their music as the curtain meets.
constexpr float kRunMusicDelay = 1.0f / 6;

// The end of a survival run, in seconds: from the hit to the curtain, the score on show, from the curtain to the music.
constexpr float kSurvivalEndDelay = 1;
constexpr float kScorePause = 1;
constexpr float kMenuMusicDelay = 1.4f;

constexpr float kMobileMusicVolume = 0.6f;
constexpr float kDesktopMusicVolume = 0.5f;

// The marbles that a batch must end with for its achievements.
constexpr int kRichBatchMarbles = 70;
constexpr int kFlawlessBatchMarbles = 50;

void Trace(const std::string& line) { consoleController->AddText(line); }

void TransitionIn(CurtainType type) {
    Trace("Transition in from minigames controller.");
    sceneChangeController->ManualTransitionIn(type);
}

// Takes the flag by reference, so that it is already set when the achievements and the progress
// are worked out.
void Award(bool& achievement) {
    achievement = true;
    globalControl->UnlockAchievements();
    globalControl->CalculateProgress();
}

}  // namespace

void MinigamesController::Awake() { minigamesController = this; }

// ---- Starts

void MinigamesController::StartMinigames(bool stats) {
    if (pauseController->exiting) return;
    globalControl->SaveData();
    BeginRun();

    for (std::string& selected : selectedMinigames) {
        // Recording each choice at once makes the next round of the loop avoid it.
        selected = ChooseNextMinigame();
        minigameChooser.UpdateRecentlyUsedMinigames(selected);
    }
    survivedMinigames = 1;
    remainingMinigames = totalSelectedMinigames;
    // The loop has left the last choice in `preloadedMinigame`. GetNextMinigame sets it back to
    // the first of the batch, for which `remainingMinigames` must already be full. Recording that
    // one again makes it the newest.
    minigameChooser.UpdateRecentlyUsedMinigames(GetNextMinigame());

    const BatchOpening& opening = stats ? kAfterPrizeMachine : kAfterFilm;
    sceneChangeController->LoadAndChangeScene(preloadedMinigame, CurtainType::title, opening.curtainPause);
    Invoke(opening.musicDelay, &MinigamesController::ChangeMusic);
    Invoke(opening.countDelay, &MinigamesController::ReduceRemainingMinigames);
    // Looks at `preloadedMinigame`, so it has to come after the first minigame has been set.
    ManageIgnoreXp();
}

void MinigamesController::StartEndlessMode() {
    minigameChooser.UpdateRecentlyUsedMinigames(ChooseNextMinigame());
    BeginRunAtLevelZero(preloadedMinigame);
}

void MinigamesController::StartSurvival(std::string mg) {
    BeginSurvival();
    preloadedMinigame = std::move(mg);
    BeginRunAtLevelZero(preloadedMinigame);
}

void MinigamesController::StartSurvivalMix() {
    // Must come before the choice, which depends on the mode.
    BeginSurvival();
    minigameChooser.UpdateRecentlyUsedMinigames(ChooseNextMinigame());
    BeginRunAtLevelZero(preloadedMinigame);
}

void MinigamesController::BeginRun() {
    playing = true;
    controlTimer = 0;
    // The last run's source may be playing other music by now, whose position is not this run's clock.
    currentAudioSource = nullptr;
    currentMusicTime = 0;
    transitionInPlayed = activateMinigameNextFrame = activateOnTransitionClosed = false;
    musicChooser.fisrtMusicOfThisBatch = true;
    musicChooser.GetAvailableTracks(*globalControl);
}

void MinigamesController::BeginRunAtLevelZero(const std::string& firstMinigame) {
    BeginRun();
    // Replaces whatever level an earlier run left there, so the run starts afresh.
    globalControl->temporalGameLevel.emplace();
    difficultyGaugeController->ResetLevel();
    sceneChangeController->LoadAndChangeScene(firstMinigame, CurtainType::title, 0);
    Invoke(kRunMusicDelay, &MinigamesController::ChangeMusic);
}

void MinigamesController::BeginSurvival() {
    globalControl->mode = Mode::survival;
    globalControl->alternateMarbles = 0;
    endSurvival = false;
}

// ---- The clock

void MinigamesController::Update() {
    if (!playing) return;
    controlTimer += Time::Delta();

    // The watchdog holds back while a curtain is moving, the game is paused or the player is
    // leaving, since the clock may rightly stand still then.
    const bool mayForce = !sceneChangeController->inTransition && !pauseController->exiting && !pauseController->paused;
    if (mayForce && controlTimer >= kWatchdogTime) {
        ManageMinigameDidntChange();
        // The clock must not take another step in the frame in which the watchdog has taken one.
        return;
    }
    if (currentAudioSource && currentAudioSource->Clip()) {
        FollowClock();
    } else if (currentAudioSource && mayForce && controlTimer > kWatchdogTimeWithoutClip) {
        ManageMinigameDidntChange();
    }
    // Comes after the clock, so a switch made in this frame is tried at once. It is tried again
    // each frame until the scene has loaded.
    if (activateMinigameNextFrame) ActivateMinigame();
}

void MinigamesController::FollowClock() {
    // A track that has ended is back at 0; the frames carry its clock on.
    const float position = currentAudioSource->Seconds();
    // From 9.98, a reading of 0 and a frame of 0.03 seconds give 10.01, which is enough for the
    // switch.
    currentMusicTime = position < currentMusicTime ? currentMusicTime + Time::Delta() : position;

    // `transitionInPlayed` keeps the preload from running in every frame between 9.75 and 10.
    // ActivateMinigame lowers it for the next track.
    if (currentMusicTime >= kPreloadTime && !transitionInPlayed && !pauseController->paused) {
        ManagePreloadMinigame();
    } else if (currentMusicTime >= kSwitchTime && !sceneChangeController->inTransition) {
        ManagePreactivateMinigame();
    }
}

// The watchdog: takes whichever steps the clock has failed to reach.
void MinigamesController::ManageMinigameDidntChange() {
    controlTimer = 0;
    // With the curtain in but no switch made, only the switch is missing. If the switch was made
    // and the scene still has not come up, both flags are set, and the steps begin again with a
    // new preload.
    const bool preloaded = transitionInPlayed && !activateMinigameNextFrame;
    if (preloaded || KeepsScene()) {
        ManagePreactivateMinigame();
    } else {
        ManagePreloadMinigame();
        // The handle is kept so that a switch or the end of play can call this one off.
        forcedSwitch_ = Invoke(kForcedSwitchDelay, &MinigamesController::ManagePreactivateMinigame);
    }
}

// With one minigame to play, only the music changes.
bool MinigamesController::KeepsScene() const {
    if (globalControl->mode == Mode::normal) return false;
    // True for survival on one chosen minigame, and for endless or mixed play when the last choice
    // had fewer than two candidates. A normal run has already returned, as it always changes
    // scenes.
    return (globalControl->mode == Mode::survival && !mix) || minigameChooser.unlockedAndEnabledMinigames < 2;
}

// ---- The switch

void MinigamesController::ManagePreloadMinigame() {
    // Set before the early return too, so that a run that keeps its scene gets past the preload
    // and reaches the switch at 10 seconds.
    transitionInPlayed = true;
    if (KeepsScene()) return;

    if (globalControl->mode != Mode::normal) {
        TransitionIn(CurtainType::title);
        PreloadMinigame(ChooseNextMinigame());
        return;
    }
    Trace("Clip at 9.75.");
    // With none remaining the batch is over, and the prize machine's scene is loaded in place of a
    // minigame.
    const bool more = remainingMinigames >= 1;
    TransitionIn(more ? CurtainType::minigame : CurtainType::title);
    PreloadMinigame(more ? GetNextMinigame() : "PCK");
}

void MinigamesController::PreloadMinigame(std::string scene) {
    if (pauseController->exiting) return;
    preloadedMinigame = std::move(scene);
    // ActivateMinigame polls this handle to learn when the scene is ready.
    async = sceneChangeController->DirectlyLoadSceneInBackground(preloadedMinigame);
}

void MinigamesController::ManagePreactivateMinigame() {
    controlTimer = 0;
    // The clock may get here before a forced switch is due. Left pending, that one would switch a
    // second time and skip a minigame.
    CancelInvoke(forcedSwitch_);

    if (KeepsScene()) {
        ChangeMusic();
        return;
    }
    if (globalControl->mode != Mode::normal) {
        PreactivateMinigame();
        return;
    }
    Trace("Clip at 10.");
    if (remainingMinigames >= 1) {
        ++survivedMinigames;
        PreactivateMinigame();
        // GetNextMinigame took its index from this count at the preload, so the count may change
        // only now, ready for the preload after this one.
        ReduceRemainingMinigames();
    } else {
        // The scene that comes up next can tell from this that a run has just ended.
        globalControl->backFromMinigames = true;
        ActivateNonMinigameScene();
    }
}

// The next track starts behind the closed curtain, and with it the next minigame's clock.
void MinigamesController::PreactivateMinigame() {
    if (pauseController->exiting) return;
    // Also sets both clocks to 0, so loading time after this point already counts towards the next
    // switch.
    ChangeMusic();
    activateMinigameNextFrame = activateOnTransitionClosed = true;
}

void MinigamesController::ActivateMinigame() {
    // The exchange sends this request once, while the lines below are tried again each frame until
    // the load is done.
    if (std::exchange(activateOnTransitionClosed, false)) sceneChangeController->ActivateOnTransitionClosed();
    if (!async || !async->Done()) return;

    Trace("Activate minigame. Preloaded: " + preloadedMinigame);
    // Lowered before the exit check, so that leaving the game also ends the retries.
    activateMinigameNextFrame = false;
    if (pauseController->exiting) return;

    globalControl->playing = true;
    // A heart still breaking from the last minigame must not run on over the new one.
    heartController->CancelAnimation();
    // In endless and mixed runs the preload chose this minigame without recording it, so this is
    // where the next choice learns of it.
    minigameChooser.UpdateRecentlyUsedMinigames(preloadedMinigame);
    transitionInPlayed = false;
    ManageIgnoreXp();
}

// The end of a batch, with the prize machine waiting behind the curtain.
void MinigamesController::ActivateNonMinigameScene() {
    if (pauseController->exiting) return;

    // The count starts at 1 for the first minigame and grows at each switch to another, so it
    // reaches the total when the whole batch has been played.
    const bool flawless = survivedMinigames >= totalSelectedMinigames;
    if (globalControl->marbles >= kRichBatchMarbles) Award(globalControl->_333);
    if (flawless && globalControl->marbles >= kFlawlessBatchMarbles) Award(globalControl->_222);
    // Comes after the awards, so that the saved data includes them.
    globalControl->SaveData();

    StopPlay();
    transitionInPlayed = false;
    Trace("zmo- Activate non minigame scene.");
    // StopPlay has ended the updates that would call ActivateMinigame, so the curtain's request is
    // made here directly.
    sceneChangeController->ActivateOnTransitionClosed();
}

// A minigame that a normal run plays for the first time is at level 0, and neither earns nor costs experience.
void MinigamesController::ManageIgnoreXp() const {
    if (globalControl->mode != Mode::normal) return;
    std::vector<std::string>& played = globalControl->playedMinigames;
    const bool firstPlay = std::ranges::count(played, preloadedMinigame) == 0;
    // Noted as soon as it comes up, so the same minigame later in the run counts as played and
    // earns experience again.
    if (firstPlay) played.push_back(preloadedMinigame);
    globalControl->gameLevel.IgnoreXp(firstPlay);
}

const std::string& MinigamesController::GetNextMinigame() {
    // With five selected and three remaining the index is 2. At least one must remain, because
    // with none the index would be one past the last of the batch; the callers see to that.
    return preloadedMinigame = selectedMinigames.at(size_t(totalSelectedMinigames - remainingMinigames));
}

const std::string& MinigamesController::ChooseNextMinigame() {
    return preloadedMinigame = minigameChooser.ChooseNextMinigame(*globalControl, globalControl->mode, max);
}

void MinigamesController::ChangeMusic() {
    const std::optional<int> track = musicChooser.ChooseNextMusic(*globalControl, firstMusic);
    // The blank track stands in when there is none to choose, so a source is set in either case.
    const Sound currentTrack = track ? globalControl->tracks[size_t(*track)] : blankTrack;
    const float volume = globalControl->mobile ? kMobileMusicVolume : kDesktopMusicVolume;
    currentAudioSource = &globalAudio->PlayMusic(currentTrack, volume, 1, 0);
    // Both clocks start over together, or the watchdog would measure from the switch before.
    currentMusicTime = controlTimer = 0;
}

// ---- Ends

bool MinigamesController::Hit() {
    // False means that the hit has ended the run, which happens in survival only.
    if (globalControl->mode != Mode::survival) return true;
    EndSurvival();
    return false;
}

void MinigamesController::StopPlay() {
    playing = false;
    controlTimer = 0;
    // A forced switch still pending would start music and move on to a scene after play has ended.
    CancelInvoke(forcedSwitch_);
    if (currentAudioSource) currentAudioSource->Stop();
    currentAudioSource = nullptr;
    remainingMinigames = 0;
    heartController->CancelAnimation();
}

void MinigamesController::EndSurvival() {
    // Further hits are ignored until LoadSUR clears the flag a second later.
    if (std::exchange(endSurvival, true)) return;

    // Some minigames break the heart before they report the hit; the end of play must not swallow it.
    const bool heartBreaking = heartController->animationRunning;
    StopPlay();
    // StopPlay has just cancelled the heart, so the clip plays again from its start.
    if (heartBreaking) heartController->ShowBreak();

    globalControl->backFromMinigames = true;
    if (!pauseController->exiting) Invoke(kSurvivalEndDelay, &MinigamesController::LoadSUR);
}

void MinigamesController::LoadSUR() {
    // Cleared before the early return, so that hits can end a run again even when the score scene
    // is not loaded.
    endSurvival = false;
    if (pauseController->exiting || sceneChangeController->transitioning) return;
    activateMinigameNextFrame = activateOnTransitionClosed = false;
    sceneChangeController->LoadAndChangeScene("SUR", CurtainType::marbles, kScorePause);
    // Counted from the moment the curtain is asked for, so the music comes 0.4 seconds after the
    // length of the score's pause.
    Invoke(kMenuMusicDelay, &MinigamesController::PlayMenuMusic);
}

void MinigamesController::PlayMenuMusic() { globalAudio->PlayMainMenuMusic(); }

void MinigamesController::Cheats() {
    if (Input::Get().Pressed(KeyFor('1'))) globalControl->SetLevel(globalControl->GetLevel() - 1);
    if (Input::Get().Pressed(KeyFor('2'))) globalControl->SetLevel(globalControl->GetLevel() + 1);
}

}  // namespace zomilo
