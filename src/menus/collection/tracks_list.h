#pragma once

#include "menus/collection/toggle_list.h"

namespace zomilo {

// Which of the unlocked tracks the runs may play. The one in the middle is heard, over and over.
class COL_TracksController final : public ToggleList {
  public:
    explicit COL_TracksController(MenuScreen& hub);

  private:
    void Update() override;

    void Initialize(bool comingBack) override;
    void UpdateInfo() override;
    bool* EnabledFlag() const override;
    std::string_view Describe(bool enabled) const override { return enabled ? "Heard in runs" : "Left out of runs"; }
    void Leave() override;
    void Cancel() override { Leave(); }
    void Close() override;

    WheelEntry EntryOf(size_t track) const;
    void PlayTrack();
    void PlayFromStart();
    void ManageMusic();

    const Sprite shadow_big;
    const Sprite shadow_half_big;
    ParticleSystem& notes_;
    // The preview, if one is playing, and its seconds so far.
    AudioSource* currentAudioSource = nullptr;
    float currentMusicTime = 0;
};

}  // namespace zomilo
