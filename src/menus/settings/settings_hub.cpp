/*
 * Builds the settings wheel and its four sub-screens, and sends an accepted entry to one of them,
 * to the rotation toggle or back. Initialize prepares what depends on the profile and the
 * platform, and UpdateInfo captions the selected entry. The wheel's entries and the captions both
 * go by the order of Entry.
 */
#include "menus/settings/settings_hub.h"

#include "core/global_control.h"
#include "shell/menu_backdrop.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

std::string_view CaptionOf(SETController::Entry entry) {
    // Read anew at each call, so the caption on screen is out of date after a toggle until
    // UpdateInfo runs again.
    const std::string_view rotation = Screen::Get().autoRotation.portrait ? "Rotation: free" : "Rotation: locked";
    return std::to_array<std::string_view>({"Profile", "Screen", rotation, "Volume", "Credits", "Back"})[entry];
}

}  // namespace

SETController::SETController()
    : WheelScreen(MMUWheelController::kSettings, kWheelY),
      caption_(content),
      profileController(SpawnScreen<SET_ProfileController>(object(), *this)),
      screenController(SpawnScreen<SET_ScreenController>(object(), *this)),
      volumeController(SpawnScreen<SET_VolumeController>(object(), *this)),
      creditsController(SpawnScreen<SET_CreditsScreen>(object(), *this)) {
    SpawnParade(content);
    SpawnTitle(content, "SETTINGS", kShellIcons["settings"], tone::kIndigo);
    wheelController.ReplaceSprites({
        DiscEntry({}, kProfileColor),
        DiscEntry(kMenuIcons["screen"], kScreenColor),
        DiscEntry({}, tone::kPink),
        DiscEntry(kMenuIcons["volume"], kVolumeColor),
        DiscEntry(kMenuIcons["credits"], tone::kRed),
        BackEntry(),
    });
}

void SETController::Update() {
    WheelScreen::Update();
    // The exchange clears the request as it is read, so one request drops the input once.
    if (std::exchange(callResetNextFrameInput, false)) wheelController.ResetNextFrameInput();
}

void SETController::Initialize(bool) {
    if (globalControl->GetProfile() == 0) globalControl->SetProfile(kFirstProfile);
    // A skipped entry keeps its place, so the numbers of Entry stay valid: mobile goes without
    // kScreen, the rest without kRotation.
    wheelController.entries[globalControl->mobile ? kScreen : kRotation].skip = true;
    SetOverlay(kProfile, profileNumbersBig.Current());
    UpdateRotationIcons();
}

void SETController::UpdateInfo() { caption_.Show(CaptionOf(Entry(Selection()))); }

// Only the way back waits for a scene change to end; the other entries can still be accepted.
bool SETController::MayAccept() const { return Selection() != kBack || !sceneChangeController->transitioning; }

void SETController::Accept() {
    switch (Entry(Selection())) {
        case kProfile: return Enter(profileController);
        case kScreen: return Enter(screenController);
        case kRotation: return ToggleRotation();
        case kVolume: return Enter(volumeController);
        case kCredits: return Enter(creditsController);
        case kBack: return Back();
    }
}

void SETController::ToggleRotation() {
    pauseController->ToggleRotation();
    UpdateRotationIcons();
    UpdateInfo();
}

void SETController::UpdateRotationIcons() { SetOverlay(kRotation, pauseController->RotationOverlay()); }

}  // namespace zomilo
