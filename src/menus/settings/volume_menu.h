/*
 * Declares the small wheel between the settings and the two volume pickers, which are spawned with
 * it and kept by reference.
 */
#pragma once

#include "menus/common/wheel_screen.h"
#include "menus/settings/volume_picker.h"

namespace zomilo {

inline constexpr Color kVolumeColor = tone::kOrange;

// Leads to the two volumes.
class SET_VolumeController final : public WheelScreen {
  public:
    // Also the order of the captions and of the wheel's entries.
    enum Entry { kMusic, kSounds, kBack };

    explicit SET_VolumeController(MenuScreen& hub);

  private:
    void Initialize(bool comingBack) override;
    void UpdateInfo() override;
    void Accept() override;

    Caption caption_;
    SET_MusicVolumeController& musicController;
    SET_SoundsVolumeController& soundsController;
};

}  // namespace zomilo
