/*
 * Shares the switch, caption and saving among the collection's lists. A subclass supplies a
 * pointer to the selected item's flag; Accept flips it in place and redraws, and Close saves the
 * data. A null flag marks a way out.
 */
#include "menus/collection/toggle_list.h"

#include "core/global_control.h"

namespace zomilo {
namespace {

constexpr float kListWheelY = 0.6f;
constexpr float kSwitchScale = 0.9f;

}  // namespace

ToggleList::ToggleList(MenuScreen& owner)
    : WheelScreen(&owner, kListWheelY),
      enabledSR(SpawnPicture(content, {}, {0, kSwitchY}, kSwitchScale)),
      enabledSprites{kMenuBoards["switch-off"], kMenuBoards["switch-on"]},
      pop_(enabledSR.object(), 0.6f),
      caption_(content, kLowCaptionY) {}

void ToggleList::Initialize(bool) { wheelController.ChangeSelectionAuto(0); }

void ToggleList::Close() { globalControl->SaveData(); }

void ToggleList::Accept() {
    bool* const enabled = EnabledFlag();
    // There is nothing to flip on a way out, so accepting leaves the list.
    if (!enabled) return Leave();
    *enabled = !*enabled;
    UpdateSwitch();
    pop_.Play();
}

void ToggleList::UpdateSwitch() {
    const bool* const enabled = EnabledFlag();
    if (!enabled) {
        enabledSR.sprite = {};
        return caption_.Show(WayOut());
    }
    // The flag serves as the index: false picks the first sprite, off, and true the second, on.
    enabledSR.sprite = enabledSprites[*enabled];
    enabledSR.color = enabledColors[*enabled];
    caption_.Show(Describe(*enabled));
}

}  // namespace zomilo
