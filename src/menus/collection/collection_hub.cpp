/*
 * Sets up the collection's first wheel and sends the choice made on it to the skins, minigames or
 * tracks screen, or back. The three screens are spawned with this one, and Accept merely enters
 * them. The captions, the wheel's entries and the Entry enum share one order, since Selection()
 * indexes them all.
 */
#include "menus/collection/collection_hub.h"

#include "core/global_control.h"
#include "shell/menu_backdrop.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

constexpr std::string_view kCaptions[] = {"Skins", "Minigames", "Music tracks", "Back"};

}  // namespace

COLController::COLController()
    : WheelScreen(MMUWheelController::kCollection, kWheelY),
      caption_(content),
      skinsController(SpawnScreen<COL_SkinsController>(object(), *this)),
      minigamesController(SpawnScreen<COL_Minigames_Controller>(object(), *this)),
      tracksController(SpawnScreen<COL_TracksController>(object(), *this)) {
    SpawnParade(content);
    SpawnTitle(content, "COLLECTION", kShellIcons["collection"], tone::kOrange);
    wheelController.ReplaceSprites({
        DiscEntry(kMenuIcons["skins"], tone::kPink),
        DiscEntry(kMenuIcons["minigames"], tone::kBlue),
        DiscEntry(kMenuIcons["tracks"], tone::kViolet),
        BackEntry(),
    });
}

void COLController::Initialize(bool) {
    // Settled before the tracks are counted, as the count comes from globalControl too.
    if (globalControl->GetProfile() == 0) globalControl->SetProfile(kFirstProfile);
    // With no track unlocked, the wheel passes over that entry.
    wheelController.entries[kTracks].skip = globalControl->HowManyUnlockedTracks() == 0;
    wheelController.UpdateIcons();
}

void COLController::UpdateInfo() { caption_.Show(kCaptions[Selection()]); }

// Leaving waits until a scene change under way is over; the other entries are not held back.
bool COLController::MayAccept() const { return Selection() != kBack || !sceneChangeController->transitioning; }

void COLController::Accept() {
    switch (Entry(Selection())) {
        case kSkins: return Enter(skinsController);
        case kMinigames: return Enter(minigamesController);
        case kTracks: return Enter(tracksController);
        case kBack: return Back();
    }
}

}  // namespace zomilo
