/*
 * Moves the player from screen to screen. Going to another screen ends input, asks for the curtain
 * and, a sixth of a second later, has SwapTo close this screen and open the next, which takes
 * input after its own delay. Just content is switched off, not the screen's own object, so
 * inputActive is what keeps a closed screen from acting on input.
 */
#include "menus/common/menu_screen.h"

#include "core/global_control.h"
#include "persistence/play_cloud_data_manager.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/scene_change_controller.h"

namespace zomilo {

MenuScreen::MenuScreen(Owner owner, float inputDelay)
    : content(object().Spawn({.name = "Content", .active = false})), owner_(owner), inputDelay_(inputDelay) {}

// A screen that belongs to the main menu opens by itself; the others wait for SwapTo.
void MenuScreen::Start() {
    if (std::holds_alternative<MMUWheelController::Entry>(owner_)) Open(false);
}

void MenuScreen::Open(bool comingBack) {
    content.SetActive(true);
    ResetInput();
    // Has to come before Opened, in which a wheel screen shows what belongs to the selection as it
    // stands by then.
    Initialize(comingBack);
    Opened();
    Invoke(inputDelay_, &MenuScreen::ActivateInput);
}

bool MenuScreen::ManageChoice() {
    if (globalInput->MenuAcceptDown()) {
        // A refused accept ends the check, even if back was pressed in the same frame.
        if (!MayAccept()) return false;
        globalAudio->PlayAccept();
        Accept();
        return true;
    }
    if (!globalInput->MenuBackDown() || !MayCancel()) return false;
    globalAudio->PlayCancel();
    Cancel();
    return true;
}

void MenuScreen::Enter(MenuScreen& screen) { HandOver(screen, false, 0); }

void MenuScreen::EnterAfterCloud(MenuScreen& screen) {
    inputActive = false;
    sceneChangeController->ManualTransitionInOutAndroidCloud2(CurtainType::title);
    Invoke(kSwapDelay, [this, &screen] { SwapAfterCloud(screen); });
}

void MenuScreen::Back(float pause) {
    if (MenuScreen* const* screen = std::get_if<MenuScreen*>(&owner_)) return BackTo(**screen, pause);
    BackToMMU(std::get<MMUWheelController::Entry>(owner_));
}

void MenuScreen::BackTo(MenuScreen& screen, float pause) { HandOver(screen, true, pause); }

void MenuScreen::HandOver(MenuScreen& next, bool comingBack, float pause) {
    inputActive = false;
    sceneChangeController->ManualTransitionInOut(CurtainType::title, pause);
    Invoke(kSwapDelay, [this, &next, comingBack] { SwapTo(next, comingBack); });
}

void MenuScreen::SwapTo(MenuScreen& next, bool comingBack) {
    Close();
    content.SetActive(false);
    next.Open(comingBack);
}

void MenuScreen::SwapAfterCloud(MenuScreen& next) {
    if (playCloudDataManager->initialDataLoaded) return SwapTo(next, false);
    // Looks again after each step; until the data is there, this screen stays open without input.
    Invoke(Time::kStep, [this, &next] { SwapAfterCloud(next); });
}

void MenuScreen::BackToMMU(MMUWheelController::Entry entry) {
    inputActive = false;
    // Set before the scene change is asked for. This way does not pass through SwapTo, so Close is
    // not called.
    globalControl->changeMMUselectionTo = entry;
    sceneChangeController->LoadAndChangeScene("MMU", CurtainType::title);
}

}  // namespace zomilo
