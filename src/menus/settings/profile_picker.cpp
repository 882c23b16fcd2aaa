/*
 * Lets the player browse the profiles by really switching to each: every step makes the shown
 * profile the current one and loads it. The profile from before is kept in originalProfile, which
 * Accept hands on and Cancel restores.
 */
#include "menus/settings/profile_picker.h"

#include "core/global_control.h"
#include "persistence/save_load_manager.h"
#include "runs/minigames_controller.h"
#include "shell/menu_backdrop.h"

namespace zomilo {

SET_ProfileSelectionController::SET_ProfileSelectionController(MenuScreen& page)
    : ValuePicker(&page),
      board(content),
      numberWheelController(SpawnNumberWheel(content, {0, kBelowProfileBoardY})),
      caption_(content, kLowCaptionY) {
    SpawnRays(content, {0, kBelowProfileBoardY});
    SpawnMenuFloor(content);
    numberWheelController.ChangeToLeftRight();
}

void SET_ProfileSelectionController::Initialize(bool) {
    originalProfile = globalControl->GetProfile();
    Select(originalProfile);
}

void SET_ProfileSelectionController::Minus() {
    numberWheelController.Minus();
    Select(selection - 1);
}

void SET_ProfileSelectionController::Plus() {
    numberWheelController.Plus();
    Select(selection + 1);
}

// Minus and Plus pass a neighbour without checking it, and Wrapped brings it into range.
// SetProfile has to come before UpdateProfile, which loads and draws whichever profile is current.
void SET_ProfileSelectionController::Select(int profile) {
    selection = Wrapped(profile, kFirstProfile, kLastProfile);
    globalControl->SetProfile(selection);
    numberWheelController.ChangeNumberTo(selection);
    board.UpdateProfile();
    caption_.Show(fmt::format("Play as profile {}", selection));
}

void SET_ProfileSelectionController::Accept() {
    Back();
    // Nothing is loaded here, as Select has already made the choice current and loaded it.
    globalControl->AcceptProfile(originalProfile);
    minigamesController->ResetRecentlyUsedMinigames();
    saveLoadManager->UpdateDefaultSaveAndroidCloud(selection);
    saveLoadManager->UpdateDefaultSaveiCloud(selection);
}

void SET_ProfileSelectionController::Cancel() {
    // Set before LoadData, so that the old profile is loaded and not the one last looked at.
    globalControl->SetProfile(originalProfile);
    globalControl->LoadData();
    Back();
}

}  // namespace zomilo
