/*
 * Shows one minigame's skins on a wheel, followed by two ways out, and lets the base class switch
 * the skins on and off. The skins page sets minigameName before entering; Initialize then fills
 * the entries from that name and the profile. OnSkin() separates skins from ways out, and the
 * methods that index the profile's data by selection check it first.
 */
#include "menus/collection/individual_skins.h"

#include "core/global_control.h"
#include "menus/collection/skin_slot.h"
#include "runs/minigame_art.h"
#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

constexpr float kPortraitRoom = 3.6f;
// The copies and the medal stand on either side of the switch.
constexpr float kSideX = 2.45f;

}  // namespace

COL_IndividualSkinsController::COL_IndividualSkinsController(MenuScreen& skinsPages, MenuScreen& hub)
    : ToggleList(skinsPages),
      controller(hub),
      titleIconOverlaySR(SpawnTitle(content, "SKINS", {}, tone::kPink)),
      copies_(SpawnPicture(content, kMenuBoards["short-plate"], {-kSideX, kSwitchY}).object()),
      number_(SpawnDigits(copies_, {.position = {0.2f, 0}, .scale = 0.5f, .shadow = {}})),
      medalGO(SpawnMedal(content, {kSideX, kSwitchY + 0.15f}, 0.8f)) {
    SpawnBackground(content, kSkinsBackground);
    SpawnSprite(content, {.sprite = kMenuBoards["spotlight"], .order = kMenuRaysOrder + 1},
                wheelController.object().LocalPosition());
    SpawnPicture(copies_, kMenuBoards["times"], {-0.25f, 0.06f}, 0.5f);

    // Room for the skins, at indices 0 to 8; SetWheel fills them in. The two ways out follow at 9
    // and 10, matching kCollection and kBack.
    wheelController.entries.resize(kSkinCount);
    wheelController.entries.push_back(DiscEntry(kShellIcons["collection"], tone::kOrange));
    wheelController.entries.push_back(BackEntry());
}

void COL_IndividualSkinsController::Initialize(bool comingBack) {
    titleIconOverlaySR.sprite = MinigameIcon(minigameName);
    // The base selects the first entry, so the wheel must already show this minigame.
    SetWheel();
    ToggleList::Initialize(comingBack);
}

// Of a skin that has not been won, only the shadow is seen.
void COL_IndividualSkinsController::SetWheel() {
    const SkinCopies& copies = globalControl->skinsDictionary[minigameName];
    for (size_t skin = 0; skin < copies.size(); ++skin) {
        wheelController.entries[skin] = {
            .bigIcon = MinigamePortrait(minigameName, int(skin)),
            .color = kWhite.WithAlpha(copies[skin] > 0 ? 255 : 0),
            .scale = PortraitScale(minigameName, kPortraitRoom),
        };
    }
}

void COL_IndividualSkinsController::UpdateInfo() {
    ToggleList::UpdateInfo();
    copies_.SetActive(OnSkin());
    number_.Show(Copies());
    medalGO.SetActive(Copies() >= kCopiesForMedal);
}

int COL_IndividualSkinsController::Copies() const {
    // A way out has no copies, and its index would lie past the end of the skins.
    return OnSkin() ? globalControl->skinsDictionary[minigameName][Selection()] : 0;
}

std::string_view COL_IndividualSkinsController::Describe(bool enabled) const {
    if (Copies() == 0) return "Not won yet";
    return enabled ? "Worn in runs" : "Left out of runs";
}

bool* COL_IndividualSkinsController::EnabledFlag() const {
    // The pointer leads straight into the profile's data, so what the base writes through it takes
    // effect there. Null makes the base call Leave.
    return OnSkin() ? &globalControl->enabledSkins[minigameName][Selection()] : nullptr;
}

// One exit skips the skins page and returns to the hub; the other goes to the page this screen was
// entered from.
void COL_IndividualSkinsController::Leave() { Selection() == kCollection ? BackTo(controller) : Back(); }

std::string_view COL_IndividualSkinsController::WayOut() const {
    return Selection() == kCollection ? "Collection" : "Back";
}

}  // namespace zomilo
