/*
 * Holds the picker that both volumes share and the two classes that give it a channel. A Channel
 * carries what differs between them: the look, the preference the value is stored under and the
 * audio setter that makes it heard.
 */
#pragma once

#include "menus/common/furniture.h"
#include "menus/common/value_picker.h"
#include "shell/global_audio.h"
#include "shell/number_wheel_controller.h"

namespace zomilo {

// Picks a volume in steps of 5. Every step is heard at once; only accept stores it.
class VolumePicker : public ValuePicker {
  public:
    NumberWheelController& numberWheelController;

  protected:
    struct Channel {
        std::string_view title;
        Sprite icon;
        Color color;
        // Like the title, this only points at its text, which must outlive the picker.
        const char* preference;
        void (GlobalAudio::*updateVolumeTo)(int);
    };

    VolumePicker(MenuScreen& menu, Channel channel);

  private:
    void Initialize(bool comingBack) override;
    void Minus() override;
    void Plus() override;
    void Accept() override;
    void Cancel() override;

    void Select(int volume);
    void ShowSelection();
    void SetLiveVolume(int volume) const { (*globalAudio.*channel_.updateVolumeTo)(volume); }

    const Channel channel_;
    // One for each step.
    std::vector<SpriteRenderer*> bars_;
    int selection = 0;
    // The volume on opening, kept so that Cancel can return to it after any number of steps.
    int originalSelection = 0;
};

inline constexpr Color kMusicColor = tone::kPink;
inline constexpr Color kSoundsColor = tone::kTeal;

class SET_MusicVolumeController final : public VolumePicker {
  public:
    explicit SET_MusicVolumeController(MenuScreen& menu);
};

class SET_SoundsVolumeController final : public VolumePicker {
  public:
    explicit SET_SoundsVolumeController(MenuScreen& menu);
};

}  // namespace zomilo
