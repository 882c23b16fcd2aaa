/*
 * Runs the main menu: one component puts shared state back to what a menu needs, the other turns
 * input into actions on the wheel. MMUWheelController::Update passes a press to ManageAccept or
 * ManageExit, and a final choice goes from there through Choose to Follow. Choose sets
 * selectionMade, after which Update ignores further input.
 */
#include "shell/main_menu.h"

#include "core/global_control.h"
#include "engine/runtime.h"
#include "runs/minigames_controller.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

const Sheet kIcons{"shell/icons"};

// Seconds.
constexpr float kInputDelay = 0.5f;
// Gives the accept sound, started in Choose, time to be heard before the game closes.
constexpr float kExitDelay = 0.5f;

void OpenScene(std::string scene) { sceneChangeController->LoadAndChangeScene(std::move(scene), CurtainType::title); }

}  // namespace

void MMUController::Start() {
    exitButton.SetActive(!globalControl->mobile);
    rotationButton.SetActive(globalControl->mobile);
    globalControl->playing = false;
    Screen::Get().SetKeepAwake(false);
    globalControl->CalculateProgress();
    pauseController->inCinematic = false;
}

MMUWheelController::MMUWheelController(WheelController& wheel) : wheelController(wheel) {
    // These must stand in the order of Entry, whose values serve as indices into the wheel's
    // entries.
    wheelController.ReplaceSprites({
        DiscEntry(kIcons["play"], Color::Hex(0x35dc70)),
        DiscEntry(kIcons["survival"], Color::Hex(0xff5f66)),
        DiscEntry(kIcons["endless"], Color::Hex(0xb275ff)),
        DiscEntry(kIcons["collection"], Color::Hex(0xffa23e)),
        DiscEntry(kIcons["exit"], Color::Hex(0xff8ad0)),
        DiscEntry(kIcons["settings"], Color::Hex(0x7d7bf0)),
        DiscEntry(kIcons["rotation-free"], Color::Hex(0xff8ad0)),
    });
}

void MMUWheelController::Start() {
    std::vector<WheelEntry>& entries = wheelController.entries;
    // A mobile device gets the rotation entry and no exit, a desktop the reverse.
    entries[globalControl->mobile ? kExit : kRotation].skip = true;
    for (const Entry entry : {kSurvival, kEndless, kCollection}) {
        entries[entry].skip = globalControl->unlockedMinigames.empty();
    }
    UpdateRotationIcons();
    // Reading the wanted entry also resets it to kPlay, so it holds for one visit only.
    wheelController.ChangeSelectionAuto(std::exchange(globalControl->changeMMUselectionTo, kPlay));
    // Until this fires, Update returns at once, so presses in the first half second do nothing.
    Invoke(kInputDelay, &MMUWheelController::ActivateInput);
}

void MMUWheelController::Update() {
    if (!inputActive || wheelController.moving || wheelController.selectionMade) return;
    if (globalInput->MenuAcceptDown()) {
        ManageAccept();
    } else if (globalInput->exitDown) {
        ManageExit();
    }
}

void MMUWheelController::ManageAccept() {
    wheelController.ResetNextFrameInput();
    const auto entry = Entry(wheelController.selection);
    if (entry == kRotation) {
        // Toggling stays in the menu: selectionMade is not set, so the entry can be taken again.
        pauseController->ToggleRotation();
        UpdateRotationIcons();
        globalAudio->PlayAccept();
    } else if (entry == kPlay || !sceneChangeController->transitioning) {
        // Play is taken even while a scene change is running; for the other entries such a press
        // is dropped.
        Choose();
    }
}

// On a desktop the first press only points at the door.
void MMUWheelController::ManageExit() {
    if (globalControl->mobile) {
        Exit();
    } else if (wheelController.selection == kExit) {
        Choose();
    } else {
        globalAudio->PlayMoveSelection();
        wheelController.ChangeSelectionAuto(kExit);
    }
}

void MMUWheelController::Choose() {
    wheelController.selectionMade = true;
    globalAudio->PlayAccept();
    Follow(Entry(wheelController.selection));
}

void MMUWheelController::Follow(Entry entry) {
    switch (entry) {
        case kPlay: return StartGame();
        case kSurvival: globalControl->survivalSelection = 0; return OpenScene("SUR");
        case kEndless: return StartEndlessMode();
        case kCollection: return OpenScene("COL");
        case kExit: Invoke(kExitDelay, &MMUWheelController::Exit); return;
        case kSettings: return OpenScene("SET");
        // ManageAccept deals with this entry itself and does not pass it on to Choose.
        case kRotation: return;
    }
}

void MMUWheelController::UpdateRotationIcons() {
    wheelController.entries[kRotation].bigIconOverlay = pauseController->RotationOverlay();
    wheelController.UpdateIcons();
}

void MMUWheelController::StartGame() {
    globalControl->mode = Mode::normal;
    // This empties music channels only, so the accept sound from Choose plays on. The survival,
    // collection and settings entries do not clear the music here.
    globalAudio->ClearMusic();
    OpenScene("PCK");
}

void MMUWheelController::StartEndlessMode() {
    globalControl->mode = Mode::endless;
    globalAudio->ClearMusic();
    minigamesController->StartEndlessMode();
}

void MMUWheelController::Exit() { Application::Get().Quit(); }

}  // namespace zomilo
