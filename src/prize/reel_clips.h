#pragma once

#include "prize/slot_battle.h"
#include "prize/slots.h"

namespace zomilo {

// Gives the slots' animator its rolls, its jackpot and the battle's clips.
void DefineSlotsAnimator(PCK_SlotsController& slots, PCK_SlotBattleController& battle);

}  // namespace zomilo
