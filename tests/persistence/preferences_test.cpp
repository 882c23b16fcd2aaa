/*
 * Changes a device's stored preferences, through SetInt() or by editing their text file, and
 * checks what the next start applies and writes back. The first test covers the defaults and then
 * choices both in and out of range, the second a single line that no longer reads as a number.
 * Choices are made in one start and judged in the next.
 */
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
    // The fallback of -1 is none of the defaults, so a key that was never written fails here.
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
    // Each half of the resolution is judged alone: the height of 600 is kept, while the width of
    // 2560 gives way to the default of 540, which is also written back.
    EXPECT_EQ(Screen::Get().Width(), 540);
    EXPECT_EQ(Preferences::Get().GetInt("resolutionX"), 540);
}

TEST(DamagedPreferences, LoseOnlyTheLinesThatDoNotReadAndAreKeptOnce) {
    const CapturedLog log;
    Device device;
    device.Start();
    Preferences::Get().SetInt("soundsVolume", 50);
    Preferences::Get().SetInt("buttons", 0);
    globalControl->remainingPrizes = 3;
    globalControl->SaveData();
    device->Step();
    device.Stop();

    const std::filesystem::path file = device.Data() / "preferences.txt";
    std::string damaged = ReadFile(file);
    const std::size_t line = damaged.find("musicVolume 100\n");
    ASSERT_NE(line, damaged.npos) << damaged;
    // The 15 characters replaced stop short of the line's end, so the next line stays whole.
    damaged.replace(line, 15, "musicVolume 1e2");
    WriteFile(file, damaged);

    // The second start reads what the first one left. It must find nothing more to repair, or a
    // damaged2 would appear beside damaged1.
    for (int start = 0; start < 2; ++start) {
        device.Start().Wait(0.5f);
        EXPECT_FLOAT_EQ(globalAudio->GetSoundsVolume(), 0.25f);
        EXPECT_FALSE(buttonLeftController->buttonEnabled || buttonRightController->buttonEnabled);
        EXPECT_EQ(globalControl->remainingPrizes, 3);
        // The lost line has the default that a first start writes.
        EXPECT_EQ(Preferences::Get().GetInt("musicVolume"), 100);
    }
    EXPECT_EQ(ReadFile(device.Data() / "preferences.txt.damaged1"), damaged);
    EXPECT_FALSE(std::filesystem::exists(device.Data() / "preferences.txt.damaged2"));
}

}  // namespace
}  // namespace zomilo
