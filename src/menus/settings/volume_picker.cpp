/*
 * Lets a volume be tried before it is kept. Initialize reads the stored value, each step goes
 * through Select to the live volume, the number and the bars, and then either Accept stores the
 * value or Cancel puts the old one back. The two classes at the end differ only in the channel
 * they hand over.
 */
#include "menus/settings/volume_picker.h"

#include "persistence/preference_keys.h"
#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

constexpr int kStep = 5;
constexpr int kBarCount = pref::kMaxVolume / kStep;

constexpr Vec2 kNumberPosition{0, 0.85f};
constexpr Vec2 kMeterPosition{0, -1.65f};
// On the meter's plate, the bars grow from left to right.
constexpr Vec2 kFirstBar{-3.1f, -0.68f};
constexpr float kLowestBar = 0.3f;
constexpr float kHighestBar = 1.36f;
constexpr Color kUnlit = Color::Hex(0x453f85);

std::vector<SpriteRenderer*> SpawnMeter(Object& parent) {
    Object& plate = SpawnPicture(parent, kMenuBoards["question"], kMeterPosition, 0.92f).object();
    std::vector<SpriteRenderer*> bars;
    for (int i = 0; i < kBarCount; ++i) {
        // Runs from 0 to 1: the first bar stands at x -3.1 with scale 0.3, the last at 3.1 with
        // 1.36. Dividing by one less than the count needs at least two bars.
        const float along = float(i) / (kBarCount - 1);
        const Vec2 foot{Lerp(kFirstBar.x, -kFirstBar.x, along), kFirstBar.y};
        bars.push_back(&SpawnSprite(plate, {.sprite = kMenuBoards["meter-bar"]}, foot));
        bars.back()->object().SetScale({1.2f, Lerp(kLowestBar, kHighestBar, along)});
    }
    return bars;
}

}  // namespace

VolumePicker::VolumePicker(MenuScreen& menu, Channel channel)
    : ValuePicker(&menu),
      numberWheelController(SpawnNumberWheel(content, kNumberPosition)),
      channel_(std::move(channel)),
      bars_(SpawnMeter(content)) {
    SpawnRays(content, kNumberPosition);
    SpawnMenuFloor(content);
    // The parameter has been moved from by now, so these are read from the member.
    SpawnTitle(content, channel_.title, channel_.icon, channel_.color);
}

void VolumePicker::Initialize(bool) {
    selection = originalSelection = Preferences::Get().GetInt(channel_.preference);
    ShowSelection();
}

// The volume changes first, for the step's own sound is heard at it.
void VolumePicker::Minus() {
    Select(selection - kStep);
    numberWheelController.Minus();
}

void VolumePicker::Plus() {
    Select(selection + kStep);
    numberWheelController.Plus();
}

void VolumePicker::Select(int volume) {
    // A step past either end wraps round instead of stopping there.
    selection = Wrapped(volume, 0, pref::kMaxVolume);
    SetLiveVolume(selection);
    ShowSelection();
}

void VolumePicker::ShowSelection() {
    numberWheelController.ChangeNumberTo(selection);
    // At 15 the bars for 0, 5 and 10 are lit, three in all; at 0 none is.
    for (size_t i = 0; i < bars_.size(); ++i) bars_[i]->color = int(i) * kStep < selection ? channel_.color : kUnlit;
}

void VolumePicker::Accept() {
    Preferences::Get().SetInt(channel_.preference, selection);
    SetLiveVolume(selection);
    Back();
}

void VolumePicker::Cancel() {
    // The steps do not write the preference, so only the live volume needs restoring.
    SetLiveVolume(originalSelection);
    Back();
}

SET_MusicVolumeController::SET_MusicVolumeController(MenuScreen& menu)
    : VolumePicker(
          menu, {"MUSIC", kMenuIcons["music"], kMusicColor, pref::kMusicVolume, &GlobalAudio::UpdateMusicVolumeTo}) {}

SET_SoundsVolumeController::SET_SoundsVolumeController(MenuScreen& menu)
    : VolumePicker(menu, {"SOUNDS", kMenuIcons["sounds"], kSoundsColor, pref::kSoundsVolume,
                          &GlobalAudio::UpdateSoundsVolumeTo}) {}

}  // namespace zomilo
