/*
 * Fills in missing device settings as soon as the component starts, then puts the stored ones into
 * effect in two delayed steps: sound, window and buttons after about 0.5 seconds, screen rotation
 * after about 1. The steps share nothing but the stored preferences, which they read afresh. The
 * global controllers are used without a null check, so they must be set by the time their step
 * runs.
 */
#include "persistence/player_prefs_loader.h"

#include "core/global_control.h"
#include "persistence/preference_keys.h"
#include "shell/global_audio.h"
#include "shell/on_screen_button.h"
#include "shell/pause_controller.h"
#include "shell/screen_resolution_controller.h"

namespace zomilo {
namespace {

// Seconds before each of the two steps, for the screen to settle.
constexpr float kApplyDelay = 0.5f;

// Brings a stored value into its range, for the settings screens too.
int KeptWithin(const char* key, int low, int high) {
    Preferences& prefs = Preferences::Get();
    // Unlike std::clamp, this order of min and max is defined when high is below low, and high
    // wins: on a monitor narrower than kSmallestWindow the width becomes the monitor's.
    const int value = std::min(std::max(prefs.GetInt(key), low), high);
    if (value != prefs.GetInt(key)) prefs.SetInt(key, value);
    return value;
}

void ApplyVolumes() {
    globalAudio->UpdateMusicVolumeTo(KeptWithin(pref::kMusicVolume, 0, pref::kMaxVolume));
    globalAudio->UpdateSoundsVolumeTo(KeptWithin(pref::kSoundsVolume, 0, pref::kMaxVolume));
    if (Preferences::Get().GetInt(pref::kMusicMute) != 0) globalAudio->MuteMusic();
    if (Preferences::Get().GetInt(pref::kSoundsMute) != 0) globalAudio->MuteSounds();
}

void ApplyResolution() {
    const Preferences& prefs = Preferences::Get();
    // A key never written reads as 0, so a store without kInitialized goes fullscreen instead of
    // taking that 0 for a windowed choice.
    const bool fullscreen = prefs.GetInt(pref::kFullscreen) != 0 || prefs.GetInt(pref::kInitialized) == 0;
    const Resolution monitor = Screen::Get().CurrentResolution();
    // A size saved on a larger monitor shrinks for good: 2560 on a monitor 1920 wide is stored as
    // 1920, and stays so when the larger one returns.
    const int width = KeptWithin(pref::kResolutionX, ScreenResolutionController::kSmallestWindow, monitor.width);
    const int height = KeptWithin(pref::kResolutionY, ScreenResolutionController::kSmallestWindow, monitor.height);
    Screen::Get().SetResolution(width, height, fullscreen);
}

void ApplyButtons() {
    if (Preferences::Get().GetInt(pref::kButtons) != 0) {
        buttonLeftController->ShowButton();
        buttonRightController->ShowButton();
    } else {
        buttonLeftController->HideButton();
        buttonRightController->HideButton();
    }
}

}  // namespace

void PlayerPrefsLoader::Start() {
    InitialPrefs();
    Invoke(kApplyDelay, &PlayerPrefsLoader::ApplyPrefs);
}

void PlayerPrefsLoader::InitialPrefs() {
    const Resolution monitor = Screen::Get().CurrentResolution();
    const std::pair<const char*, int> defaults[] = {
        {pref::kInitialized, 1},
        {pref::kMusicVolume, pref::kMaxVolume},
        {pref::kSoundsVolume, pref::kMaxVolume},
        {pref::kMusicMute, 0},
        {pref::kSoundsMute, 0},
        {pref::kRotation, globalControl->mobile ? 1 : 0},
        {pref::kFullscreen, 1},
        {pref::kResolutionX, monitor.width},
        {pref::kResolutionY, monitor.height},
        {pref::kButtons, 1},
    };
    // All of them on the first run, and after that only those whose lines a damaged store has lost.
    for (const auto& [key, value] : defaults) {
        // HasKey is needed because GetInt reads 0 for a missing key as well: a volume set to 0
        // must stay 0 and not return to 100.
        if (!Preferences::Get().HasKey(key)) Preferences::Get().SetInt(key, value);
    }
}

void PlayerPrefsLoader::ApplyPrefs() {
    Invoke(kApplyDelay, &PlayerPrefsLoader::ApplyRotation);
    ApplyVolumes();
    if (!globalControl->mobile) ApplyResolution();
    ApplyButtons();
    screenResolutionController->updateResolutionNextFrame = true;
}

void PlayerPrefsLoader::ApplyRotation() {
    const bool followsDevice = Preferences::Get().GetInt(pref::kRotation) == 1;
    Screen::Get().autoRotation = followsDevice ? Screen::AutoRotation{} : Screen::AutoRotation::None();
    pauseController->UpdateRotationIcons();
}

}  // namespace zomilo
