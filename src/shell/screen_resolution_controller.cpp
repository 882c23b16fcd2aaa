#include "shell/screen_resolution_controller.h"

#include "core/global_control.h"
#include "engine/runtime.h"
#include "persistence/preference_keys.h"
#include "shell/buttons_input_controller.h"
#include "shell/on_screen_button.h"

namespace zomilo {
namespace {

// Seconds after the start. Until the screen has settled it is not watched: the stored resolution is being applied.
constexpr float kSecondLayoutDelay = 0.05f;
constexpr float kSettlingTime = 1;

Vec2 ScreenSize() { return {Screen::Get().Width(), Screen::Get().Height()}; }

// Some devices report a corner as fractions of the screen.
Vec2 SafeOriginInPixels() {
    const Vec2 origin = Screen::Get().SafeArea().min;
    return origin.x < 1 && origin.y < 1 ? origin * ScreenSize() : origin;
}

}  // namespace

void ScreenResolutionController::Awake() {
    if (!screenResolutionController) screenResolutionController = this;
}

void ScreenResolutionController::Start() {
    const Preferences& preferences = Preferences::Get();
    fullscreen = preferences.GetInt(pref::kFullscreen) != 0 || preferences.GetInt(pref::kInitialized) == 0;
    resolution = GetSafeAreaResolution();
    // The stored window size, or on a first start the size that the first start stores, held within what the window
    // may be, as they are when applied.
    const Resolution monitor = Screen::Get().CurrentResolution();
    const glm::ivec2 stored{preferences.GetInt(pref::kResolutionX, monitor.width),
                            preferences.GetInt(pref::kResolutionY, monitor.height)};
    savedWindowResolution = glm::max(glm::min(stored, glm::ivec2{monitor.width, monitor.height}), kSmallestWindow);
    UpdateOthers();
    Invoke(kSecondLayoutDelay, &ScreenResolutionController::UpdateOthers);
}

void ScreenResolutionController::Update() {
    if (std::exchange(updateResolutionNextFrame, false)) UpdateResolution();

    if (timer < kSettlingTime) {
        timer += Time::UnscaledDelta();
    } else if (resolution != ScreenSize() || fullscreen != Screen::Get().Fullscreen()) {
        updateResolutionNextFrame = true;
    }

    if (Input::Get().Held(Control::leftAlt) && Input::Get().Pressed(Control::enter)) ToggleFullscreen();
}

void ScreenResolutionController::UpdateResolution() {
    Screen& screen = Screen::Get();
    const glm::ivec2 size{screen.Width(), screen.Height()};
    // A minimised window: it comes back as it was.
    if (size.x <= 0 || size.y <= 0) return;

    const glm::ivec2 allowed = glm::max(size, kSmallestWindow);
    if (allowed != size) screen.SetResolution(allowed.x, allowed.y, screen.Fullscreen());
    resolution = size;
    fullscreen = screen.Fullscreen();

    // The window's keys are the desktop builds' own: a phone build on the same computer shares the preferences, and its
    // upright window must not become theirs.
    if (!globalControl->mobile) {
        Preferences& preferences = Preferences::Get();
        preferences.SetInt(pref::kResolutionX, int(GetSafeAreaResolution().x));
        preferences.SetInt(pref::kResolutionY, int(GetSafeAreaResolution().y));
        preferences.SetInt(pref::kFullscreen, fullscreen);
    }

    UpdateOthers();
    Application::Get().targetFrameRate = screen.CurrentResolution().refreshRate;
}

void ScreenResolutionController::UpdateOthers() {
    const std::optional<ScreenLayout> layout = LayOut(ScreenSize(), SafeArea());
    if (!layout) return;
    layout_ = *layout;
    buttonLeftController->UpdateButtonsTransform(layout_);
    buttonRightController->UpdateButtonsTransform(layout_);
    buttonsInputController->squareAspectRatio = layout_.style.squareAspectRatio;
}

void ScreenResolutionController::ToggleFullscreen() {
    Screen& screen = Screen::Get();
    if (screen.Fullscreen()) {
        screen.SetResolution(savedWindowResolution.x, savedWindowResolution.y, false);
    } else {
        savedWindowResolution = {screen.Width(), screen.Height()};
        screen.SetResolution(screen.CurrentResolution().width, screen.CurrentResolution().height, true);
    }
}

Rect ScreenResolutionController::SafeArea() const {
    if (!globalControl->mobile) return {{0, 0}, ScreenSize()};
    const Vec2 origin = SafeOriginInPixels();
    return {origin, origin + Screen::Get().SafeArea().Size()};
}

float ScreenResolutionController::GetPixelsPerUnit() const { return ScreenSize().y / kInterfaceHeight; }

Vec2 ScreenResolutionController::InUnits(Vec2 pixels) const {
    const float pixelsPerUnit = GetPixelsPerUnit();
    return pixelsPerUnit > 0 ? pixels / pixelsPerUnit : Vec2{};
}

Vec2 ScreenResolutionController::GetSafeScreenSize() const { return InUnits(GetSafeAreaResolution()); }

Vec2 ScreenResolutionController::GetScreenOrigin() const { return InUnits(SafeOriginInPixels()); }

Vec2 ScreenResolutionController::GetScreenCenterOffset() const {
    return InUnits(SafeArea().Center() - ScreenSize() * 0.5f) * Vec2{1, -1};
}

}  // namespace zomilo
