/*
 * Fills a toggle list with the minigames and a way back, and gives the base the enabled flag of
 * the selected one. Entry i stands for kMinigameCodes[i], so locked minigames are skipped and not
 * removed.
 */
#include "menus/collection/minigames_list.h"

#include "core/global_control.h"
#include "runs/minigame_art.h"

namespace zomilo {

COL_Minigames_Controller::COL_Minigames_Controller(MenuScreen& hub) : ToggleList(hub) {
    SpawnTitle(content, "MINIGAMES", kMenuIcons["minigames"], tone::kBlue);
    for (const std::string_view code : kMinigameCodes) {
        wheelController.entries.push_back({.bigIcon = MinigameIcon(code), .smallIcon = MinigameSmallIcon(code)});
    }
    wheelController.entries.push_back(BackEntry());
}

void COL_Minigames_Controller::Initialize(bool comingBack) {
    for (size_t i = 0; i < kMinigameCodes.size(); ++i) {
        // Set anew at each opening, before the base selects an entry.
        wheelController.entries[i].skip = !globalControl->IsMinigameUnlocked(kMinigameCodes[i]);
    }
    ToggleList::Initialize(comingBack);
}

bool* COL_Minigames_Controller::EnabledFlag() const {
    return OnLastEntry() ? nullptr : &globalControl->enabledMinigames[kMinigameCodes[Selection()]];
}

}  // namespace zomilo
