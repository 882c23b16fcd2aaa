/*
 * Runs the pause menu in real time. Each update of a pausable scene first reads the input and then
 * counts down one scheduled action, and that order matters for the delays. Continue and skip lead
 * through Unpause or UnpauseQuick to TogglePause, which closes the menu; exit settles the run and
 * leads to a scene load. Opening and closing switch sound, input and the time scale together with
 * the paused flag.
 */
#include "shell/pause_controller.h"

#include "core/global_control.h"
#include "engine/runtime.h"
#include "persistence/preference_keys.h"
#include "runs/difficulty_gauge_controller.h"
#include "runs/minigames_controller.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/main_menu.h"
#include "shell/prize_machine_link.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

const Sheet kIcons{"shell/icons"};

// All in seconds.
constexpr float kReopenCooldown = 0.2f;
constexpr float kOpeningInputCooldown = 0.1f;
constexpr float kSkipInputCooldown = 1;
// From a choice to its effect.
constexpr float kChoiceDelay = 0.25f;
// A minigame is shown standing still for this long before it goes on.
constexpr float kResumeDelay = 0.5f;
constexpr float kMenuMusicDelay = 0.25f;
constexpr float kOrientationCheckInterval = 2;

bool RotationIsFree() { return Screen::Get().autoRotation.portrait; }

// A device that lies flat has no orientation to follow.
void FollowDevice() {
    Screen& screen = Screen::Get();
    if (screen.DeviceOrientation() != Orientation::unknown) screen.orientation = screen.DeviceOrientation();
}

// These have to change together. A time scale of 0 is also why the timers here count unscaled
// time.
void SetPlaying(bool playing) {
    globalInput->gameInputActive = playing;
    globalControl->playing = playing;
    Time::SetScale(playing ? 1 : 0);
    Screen::Get().SetKeepAwake(playing);
}

// What a normal or endless run leaves behind when the player walks out of it.
void SettleRun() {
    GlobalControl& game = *globalControl;
    // With a machine present, its own count of the marbles left is the one that the run keeps.
    if (prizeMachineLink) {
        game.marbles = prizeMachineLink->MarblesRemaining();
        game.changeMMUselectionTo = MMUWheelController::kPlay;
        if (prizeMachineLink->ManagingJackpot() || prizeMachineLink->SlotsProgressSpent()) game.slotsProgress = 0;
    }
    // This comes after the machine's part, so that the cap also covers the marbles taken from it
    // and the endless entry replaces kPlay as the menu's selection.
    if (game.mode == Mode::endless) {
        game.marbles = std::min(game.marbles, kMaxMarbles);
        game.goldenMarbles = std::min(game.goldenMarbles, kMaxMarbles);
        game.alternateMarbles = 0;
        game.changeMMUselectionTo = MMUWheelController::kEndless;
    }
    minigamesController->survivedMinigames = 0;
}

}  // namespace

PauseController::PauseController()
    : screen_(object()),
      wheelController(screen_.Wheel()),
      rotationLocked_(kIcons["rotation-locked"]),
      rotationFree_(kIcons["rotation-free"]) {
    // The order must be that of the Entry enum, because the selection and ReloadWheel use its
    // values as positions in this list.
    wheelController.ReplaceSprites({
        DiscEntry(kIcons["play"], Color::Hex(0x35dc70)),
        DiscEntry(kIcons["skip"], Color::Hex(0xffa23e)),
        DiscEntry(kIcons["home"], Color::Hex(0xff5f66)),
        DiscEntry(rotationFree_, Color::Hex(0xff8ad0)),
    });
}

void PauseController::Awake() {
    if (!pauseController) pauseController = this;
}

void PauseController::Update() {
    CheckOrientation();
    if (!paused && pauseCooldownTimer > 0) pauseCooldownTimer -= Time::UnscaledDelta();
    // The orientation check and the cooldown above go on in scenes that cannot be paused. A
    // scheduled action does not: its countdown stands still there.
    if (!sceneChangeController->pausableScene) return;
    TakeInput();
    RunSchedule();
}

// ---- Input

void PauseController::TakeInput() {
    if (paused) return ManageInput();
    const GlobalInput& input = *globalInput;
    const bool asked = input.exitDown || input.acceptDown || input.startDown || input.touchButtonScreen;
    // The cooldown keeps a key that was pressed to go on from opening the menu again. Nothing else waits for it: a
    // focus lost just after a resume pauses all the same.
    if (asked && pauseCooldownTimer <= 0 && !(inCinematic && inCinematicSkipped)) TogglePause();
}

void PauseController::ManageInput() {
    // The frame in which the timer runs out still takes no input. This keeps the key press that
    // opened the menu from also choosing an entry.
    if (inputCoolDownTimer > 0) {
        inputCoolDownTimer -= Time::UnscaledDelta();
        return;
    }
    // One choice is taken for each opening. HideMenu clears the flag again.
    if (wheelController.selectionMade) return;

    if (globalInput->MenuAcceptDown()) {
        ManageAccept();
    } else if (globalInput->MenuBackDown()) {
        Choose();
        // A phone's back key leads out; Esc closes what it opened.
        if (globalControl->mobile) {
            Exit();
        } else {
            ScheduleResume();
        }
    }
}

void PauseController::ManageAccept() {
    switch (wheelController.selection) {
        case kContinue:
            Choose();
            ScheduleResume();
            break;
        case kSkip:
            if (!inCinematic && !inPCK) break;
            // One second outlasts the 0.25 s until the skip takes effect, so no second choice gets
            // in between. Choose is not called here, because ResumeScheduled tells a waiting skip
            // from a waiting continue by selectionMade.
            inputCoolDownTimer = kSkipInputCooldown;
            skip = true;
            // Skipping the prize machine outside a film leaves this flag as it was.
            inCinematicSkipped |= inCinematic;
            globalAudio->PlayAccept();
            Schedule(&PauseController::UnpauseQuick, kChoiceDelay);
            break;
        case kExit:
            Choose();
            Exit();
            break;
        case kRotation:
            if (!globalControl->mobile) return globalAudio->PlayInvalid();
            ToggleRotation();
            globalAudio->PlayAccept();
            break;
    }
}

void PauseController::Choose() {
    wheelController.selectionMade = true;
    globalAudio->PlayAccept();
}

// ---- The schedule

void PauseController::ScheduleResume() {
    // A film or the prize machine goes on right after the choice delay. A minigame first stands
    // still for another 0.5 s, about 0.75 s in all.
    Schedule(inCinematic || inPCK ? &PauseController::UnpauseQuick : &PauseController::Unpause, kChoiceDelay);
}

// This frame's time is added, because the schedule counts it down later in the same frame.
void PauseController::Schedule(Action action, float seconds) {
    invokeCall = action;
    invokeTime = Time::UnscaledDelta() + seconds;
}

void PauseController::RunSchedule() {
    if (!invokeCall) return;
    invokeTime -= Time::UnscaledDelta();
    // The pointer is cleared before the call and not after it, since the action may schedule the
    // next one, as Unpause does. Clearing it afterwards would wipe that out.
    if (invokeTime <= 0) (this->*std::exchange(invokeCall, nullptr))();
}

// A skip is left to go through: the scene has acted on it already.
bool PauseController::ResumeScheduled() const {
    // This covers both steps of a resume, the wait for Unpause and then the wait for TogglePause.
    // LoadMMU and LoadSUR are not among them, so a chosen exit does not count as a resume.
    return invokeCall == &PauseController::TogglePause || invokeCall == &PauseController::Unpause ||
           (invokeCall == &PauseController::UnpauseQuick && wheelController.selectionMade);
}

// ---- Opening and closing

void PauseController::TogglePause() {
    // Closing has no conditions; CanOpen guards the opening alone.
    if (paused) {
        Close();
    } else if (CanOpen()) {
        Open();
    }
}

void PauseController::ForcePause() {
    // With its resume dropped and no menu to open, the game would stand still for good.
    if (!CanOpen()) return;
    // The waiting action has to go first. A TogglePause left over from the resume would find the
    // menu open and close it again.
    invokeCall = nullptr;
    wheelController.selectionMade = false;
    Open();
}

bool PauseController::CanOpen() const {
    return !sceneChangeController->transitioning && !minigamesController->endSurvival &&
           sceneChangeController->loadingScene.empty();
}

void PauseController::Open() {
    paused = true;
    inputCoolDownTimer = kOpeningInputCooldown;
    ReloadWheel();
    screen_.Show(globalControl->GetActualLevel());
    globalAudio->PauseAll();
    SetPlaying(false);
    globalControl->SaveData();
}

void PauseController::Close() {
    pauseCooldownTimer = kReopenCooldown;
    HideMenu();
    globalAudio->UnpauseAll();
    SetPlaying(true);
}

// LeaveRun uses this as well, so it leaves sound and the time scale alone: Close and Exit each see
// to those themselves.
void PauseController::HideMenu() {
    paused = false;
    wheelController.selectionMade = false;
    wheelController.selection = kContinue;
    wheelController.ResetNextFrameInput();
    screen_.Hide();
}

void PauseController::ReloadWheel() {
    std::vector<WheelEntry>& entries = wheelController.entries;
    // Skip is offered in a film that has not been skipped yet, or while inPCK is set. In a film
    // already skipped, with inPCK off, the entry is marked to be left out.
    entries[kSkip].skip = !(inCinematic && !inCinematicSkipped) && !inPCK;
    entries[kRotation].skip = !globalControl->mobile;
    // The selection must not rest on an entry that has just been left out.
    if (entries[size_t(wheelController.selection)].skip) wheelController.selection = kContinue;
    UpdateRotationIcons();
}

// The order matters. UnpauseQuick schedules TogglePause without a delay, and the line after it
// replaces that with the 0.5 s one; the other way round the delay would be lost.
void PauseController::Unpause() {
    UnpauseQuick();
    Schedule(&PauseController::TogglePause, kResumeDelay);
}

// The menu goes away here, but paused stays true and game time stands still until TogglePause
// runs.
void PauseController::UnpauseQuick() {
    screen_.Clear();
    wheelController.ResetNextFrameInput();
    Schedule(&PauseController::TogglePause, 0);
}

// ---- Leaving

void PauseController::Exit() {
    // Time runs again from here on, while paused stays true until LeaveRun hides the menu. Game
    // input is off for that stretch, and LeaveRun turns it on again.
    globalInput->gameInputActive = false;
    inCinematic = false;
    inPCK = false;
    exiting = true;

    const bool survival = globalControl->mode == Mode::survival;
    // The run is settled before SaveData below, so the saved data holds the settled counts. A
    // survival run skips this step.
    if (!survival) SettleRun();
    Schedule(survival ? &PauseController::LoadSUR : &PauseController::LoadMMU, kChoiceDelay);

    globalAudio->ClearMusic();
    globalAudio->ResetPaused();
    Time::SetScale(1);
    wheelController.ResetNextFrameInput();
    globalControl->SaveData();
}

void PauseController::LoadMMU() {
    sceneChangeController->LoadAndChangeScene("MMU", CurtainType::title);
    LeaveRun();
    // Invoke is used because the schedule would stand still if the new scene cannot be paused.
    Invoke(kMenuMusicDelay, &PauseController::LoadMMUMusic);
}

void PauseController::LoadSUR() {
    sceneChangeController->LoadAndChangeScene("SUR", CurtainType::marbles);
    LeaveRun();
    globalAudio->PlayMainMenuMusic();
}

void PauseController::LeaveRun() {
    difficultyGaugeController->ForceHideGuage();
    globalInput->gameInputActive = true;
    minigamesController->StopPlay();
    // A hit on the way out has ended a survival run too. Left set, this would keep the next run from pausing.
    minigamesController->endSurvival = false;
    HideMenu();
}

void PauseController::LoadMMUMusic() {
    globalAudio->PlayMainMenuMusic();
    globalControl->firstPCKMusicPlayed = false;
}

// ---- Rotation

void PauseController::ToggleRotation() {
    // The stored value is 1 for free and 0 for locked. Locking leaves the screen as it stands,
    // while freeing it turns it at once instead of at the next check, up to two seconds later.
    const bool free = !RotationIsFree();
    Screen::Get().autoRotation = free ? Screen::AutoRotation{} : Screen::AutoRotation::None();
    if (free) FollowDevice();
    Preferences::Get().SetInt(pref::kRotation, free);
    UpdateRotationIcons();
}

Sprite PauseController::RotationOverlay() const { return RotationIsFree() ? rotationFree_ : rotationLocked_; }

void PauseController::UpdateRotationIcons() {
    wheelController.entries[kRotation].bigIconOverlay = RotationOverlay();
    wheelController.UpdateIcons();
}

void PauseController::CheckOrientation() {
    checkRotationTimer += Time::UnscaledDelta();
    if (checkRotationTimer <= kOrientationCheckInterval) return;
    checkRotationTimer = 0;
    if (RotationIsFree()) FollowDevice();
}

}  // namespace zomilo
