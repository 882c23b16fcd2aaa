/*
 * Puts the music and sound pickers behind one wheel: the selection indexes the captions, and
 * Accept reads the same number as an Entry to enter a picker or go back.
 */
#include "menus/settings/volume_menu.h"

#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

constexpr std::string_view kCaptions[] = {"Music", "Sounds", "Back"};

}  // namespace

SET_VolumeController::SET_VolumeController(MenuScreen& hub)
    : WheelScreen(&hub, kWheelY),
      caption_(content),
      musicController(SpawnScreen<SET_MusicVolumeController>(object(), *this)),
      soundsController(SpawnScreen<SET_SoundsVolumeController>(object(), *this)) {
    SpawnParade(content);
    SpawnTitle(content, "VOLUME", kMenuIcons["volume"], kVolumeColor);
    wheelController.ReplaceSprites({
        DiscEntry(kMenuIcons["music"], kMusicColor),
        DiscEntry(kMenuIcons["sounds"], kSoundsColor),
        BackEntry(),
    });
}

void SET_VolumeController::Initialize(bool comingBack) {
    // A fresh visit begins on the music; coming back from a picker leaves the selection as it was.
    if (!comingBack) wheelController.ChangeSelectionAuto(kMusic);
}

void SET_VolumeController::UpdateInfo() { caption_.Show(kCaptions[Selection()]); }

void SET_VolumeController::Accept() {
    switch (Entry(Selection())) {
        case kMusic: return Enter(musicController);
        case kSounds: return Enter(soundsController);
        case kBack: return Back();
    }
}

}  // namespace zomilo
