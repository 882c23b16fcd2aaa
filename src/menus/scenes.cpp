/*
 * Fills each of the three menu scenes in the same way, with a backdrop first and then one screen;
 * only the colour and the screen's type differ.
 */
#include "menus/scenes.h"

#include "menus/collection/collection_hub.h"
#include "menus/settings/settings_hub.h"
#include "menus/survival/survival_menu.h"
#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

// Hub appears in no parameter, so a caller has to name it.
template <class Hub>
void BuildMenu(Object& scene, Color background) {
    AddMenuBackdrop(scene, background);
    SpawnScreen<Hub>(scene);
}

}  // namespace

void BuildSurvivalMenu(Object& scene) { BuildMenu<SURInput>(scene, Color::Hex(0xd8435f)); }

void BuildCollection(Object& scene) { BuildMenu<COLController>(scene, Color::Hex(0x14a394)); }

void BuildSettings(Object& scene) { BuildMenu<SETController>(scene, Color::Hex(0x5a55cf)); }

}  // namespace zomilo
