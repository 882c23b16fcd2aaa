/*
 * Declares the settings' first wheel, which spawns the screens it leads to, keeps them by
 * reference and enters them from Accept.
 */
#pragma once

#include "menus/credits/credits_screen.h"
#include "menus/settings/profile_page.h"
#include "menus/settings/screen_menu.h"
#include "menus/settings/volume_menu.h"

namespace zomilo {

// The first screen of the settings.
class SETController final : public WheelScreen {
  public:
    // The order is that of the wheel's entries and of the captions, so a new entry must be added
    // at the same place in all three.
    enum Entry { kProfile, kScreen, kRotation, kVolume, kCredits, kBack };

    SETController();

    // Drops the wheel's waiting input in the next frame.
    bool callResetNextFrameInput = false;

  private:
    void Update() override;

    void Initialize(bool comingBack) override;
    void UpdateInfo() override;
    bool MayAccept() const override;
    void Accept() override;

    void ToggleRotation();
    void UpdateRotationIcons();

    const ProfileIcons profileNumbersBig;
    Caption caption_;
    SET_ProfileController& profileController;
    SET_ScreenController& screenController;
    SET_VolumeController& volumeController;
    SET_CreditsScreen& creditsController;
};

}  // namespace zomilo
