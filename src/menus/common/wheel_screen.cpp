/*
 * Ties a carousel to a menu screen: choices are taken while the wheel stands still, and UpdateInfo
 * follows its selection.
 */
#include "menus/common/wheel_screen.h"

#include "shell/menu_backdrop.h"
#include "shell/scene_change_controller.h"

namespace zomilo {

WheelScreen::WheelScreen(Owner owner, float wheelY, float inputDelay)
    : MenuScreen(owner, inputDelay), wheelController(SpawnWheel(content, {0, wheelY})) {
    SpawnRays(content, {0, wheelY});
    SpawnMenuFloor(content);
}

void WheelScreen::Update() {
    if (!inputActive || wheelController.moving || !ManageChoice()) return;
    // True if the choice leads away from here; after one that stays on this screen it is false.
    wheelController.selectionMade = !inputActive && sceneChangeController->transitioning;
}

void WheelScreen::LateUpdate() {
    if (IsOpen() && Selection() != followed_) FollowSelection();
}

void WheelScreen::ResetInput() {
    wheelController.selectionMade = false;
    wheelController.ResetNextFrameInput();
}

// Opened calls this without comparing, so a screen reopened on the same entry is still brought up
// to date.
void WheelScreen::FollowSelection() {
    followed_ = Selection();
    UpdateInfo();
}

void WheelScreen::SetOverlay(size_t entry, Sprite overlay) {
    wheelController.entries[entry].bigIconOverlay = std::move(overlay);
    wheelController.UpdateIcons();
}

}  // namespace zomilo
