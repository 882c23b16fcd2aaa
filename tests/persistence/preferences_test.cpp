#include "persistence/device.h"
#include "shell/global_audio.h"
#include "shell/on_screen_button.h"

namespace zomilo {
namespace {

TEST(PreferenceDefaults, AreWrittenOnceAndWhatThePlayerChoseIsApplied) {
    const CapturedLog log;
    Device device;
    device.Launch();
    const std::pair<const char*, int> defaults[] = {
        {"initialized", 1}, {"musicVolume", 100}, {"soundsVolume", 100}, {"musicMute", 0},     {"soundsMute", 0},
        {"rotation", 1},    {"fullscreen", 1},    {"resolutionX", 540},  {"resolutionY", 960}, {"buttons", 1},
    };
    for (const auto& [key, value] : defaults) EXPECT_EQ(Preferences::Get().GetInt(key, -1), value) << key;

    const std::pair<const char*, int> choices[] = {
        {"soundsVolume", 50}, {"musicVolume", 700},  {"rotation", 0},      {"buttons", 0},
        {"fullscreen", 0},    {"resolutionX", 2560}, {"resolutionY", 600},
    };
    for (const auto& [key, value] : choices) Preferences::Get().SetInt(key, value);
    device->Step();

    device.build = Build::desktop;
    device.Start().Wait(0.5f);
    EXPECT_FLOAT_EQ(globalAudio->GetSoundsVolume(), 0.25f);  // The square of a half.
    EXPECT_EQ(Preferences::Get().GetInt("musicVolume"), 100);
    EXPECT_EQ(Screen::Get().autoRotation, Screen::AutoRotation::None());
    EXPECT_FALSE(buttonLeftController->buttonEnabled || buttonRightController->buttonEnabled);
    EXPECT_FALSE(Screen::Get().Fullscreen());
    EXPECT_EQ(Screen::Get().Height(), 600);
    EXPECT_EQ(Screen::Get().Width(), 540);
    EXPECT_EQ(Preferences::Get().GetInt("resolutionX"), 540);
}

}  // namespace
}  // namespace zomilo
