#pragma once

#include "playtest/session.h"

namespace zomilo {

// Boots to the main menu with the profile as the intro leaves it, and that many marbles.
[[nodiscard]] bool BootAfterIntro(Session& session, int marbles);
// Gives the profile every minigame, track and medal.
void CompleteCollection();
// From the main menu to the prize machine, as its first entry does. Returns when the curtain is open.
[[nodiscard]] bool VisitMachine(Session& session);
// Drops marbles from the top until that many are in play: more than the launchers could keep there.
void FillBoard(int marbles);
// Every piece and copy that the profile has. An unlocked minigame's first skin is a gift, not a prize.
int Winnings();

}  // namespace zomilo
