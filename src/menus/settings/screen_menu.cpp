/*
 * Offers the resolution page and two switches, full screen and on-screen buttons, on one wheel. A
 * switch applies its change, stores it as a preference and ends in Toggled, which redraws icons
 * and caption. Both are drawn from the preferences, so the preference has to be written before
 * that call.
 */
#include "menus/settings/screen_menu.h"

#include "persistence/preference_keys.h"
#include "shell/menu_backdrop.h"
#include "shell/on_screen_button.h"

namespace zomilo {
namespace {

// Seconds without input after a toggle.
constexpr float kToggleTime = 0.1f;

// Only a stored 1 counts as on. The result also serves as an index into the icon pairs, which
// therefore list the off picture first.
bool IsOn(const char* preference) { return Preferences::Get().GetInt(preference) == 1; }

}  // namespace

SET_ScreenController::SET_ScreenController(MenuScreen& hub)
    : WheelScreen(&hub, kWheelY),
      fsBigIcons{kMenuIcons["windowed"], kMenuIcons["full-screen"]},
      buttonsBigIcons{kMenuIcons["buttons-hidden"], kMenuIcons["buttons-shown"]},
      caption_(content),
      resolutionController(SpawnScreen<SET_ScreenResolutionController>(object(), *this)) {
    SpawnParade(content);
    SpawnTitle(content, "SCREEN", kMenuIcons["screen"], kScreenColor);
    // In the order of Entry. The two switches get no icon here, because theirs depends on the
    // preferences and is set by UpdateIcons.
    wheelController.ReplaceSprites({
        DiscEntry(kMenuIcons["resolution"], kResolutionColor),
        DiscEntry({}, tone::kOrange),
        DiscEntry({}, tone::kPink),
        BackEntry(),
    });
}

void SET_ScreenController::Initialize(bool) {
    wheelController.ChangeSelectionAuto(kResolution);
    UpdateIcons();
}

void SET_ScreenController::Update() {
    WheelScreen::Update();
    // Full screen can also be switched by its keys.
    if (inputActive && fullscreen != IsOn(pref::kFullscreen)) UpdateIcons();
}

void SET_ScreenController::UpdateInfo() {
    switch (Entry(Selection())) {
        case kResolution: return caption_.Show("Resolution");
        case kFullScreen: return caption_.Show(fullscreen ? "Full screen: on" : "Full screen: off");
        case kButtons: return caption_.Show(IsOn(pref::kButtons) ? "Buttons: shown" : "Buttons: hidden");
        case kBack: return caption_.Show("Back");
    }
}

void SET_ScreenController::Accept() {
    switch (Entry(Selection())) {
        case kResolution: return Enter(resolutionController);
        case kFullScreen: return ToggleFullScreen();
        case kButtons: return ToggleShowButtons();
        case kBack: return Back();
    }
}

void SET_ScreenController::ToggleFullScreen() {
    // Starts from the real state of the screen and not from the preference, so both agree
    // afterwards even if they differed before.
    const bool on = !Screen::Get().Fullscreen();
    Screen::Get().SetFullscreen(on);
    Preferences::Get().SetInt(pref::kFullscreen, on);
    Toggled();
}

void SET_ScreenController::ToggleShowButtons() {
    const bool on = !IsOn(pref::kButtons);
    Preferences::Get().SetInt(pref::kButtons, on);
    for (OnScreenButton* button : std::array<OnScreenButton*, 2>{buttonLeftController, buttonRightController}) {
        on ? button->ShowButton() : button->HideButton();
    }
    Toggled();
}

// Blocks input for a tenth of a second after a switch. The icons are redrawn here directly,
// because Update skips its own check while input is off.
void SET_ScreenController::Toggled() {
    inputActive = false;
    wheelController.ResetNextFrameInput();
    UpdateIcons();
    Invoke(kToggleTime, [this] { ActivateInput(); });
}

void SET_ScreenController::UpdateIcons() {
    // Set before UpdateInfo, whose caption reads it. It also records what was last drawn, so
    // Update redraws only when the preference differs from it.
    fullscreen = IsOn(pref::kFullscreen);
    SetOverlay(kFullScreen, fsBigIcons[fullscreen]);
    SetOverlay(kButtons, buttonsBigIcons[IsOn(pref::kButtons)]);
    UpdateInfo();
}

}  // namespace zomilo
