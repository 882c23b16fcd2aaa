#pragma once

#include "engine/world/component.h"

namespace zomilo {

// What the pause menu and the on-screen buttons need to know of the prize machine. A component of the machine's scene
// derives from it and sets `prizeMachineLink = this` in its Awake.
class PrizeMachineLink : public Component {
  public:
    // The marbles that have not been shot yet. Leaving through the pause menu makes them the stock.
    virtual int MarblesRemaining() const = 0;
    virtual bool ManagingJackpot() const = 0;
    // A roll or a jackpot whose end has not been shown yet has used the slots' bar up, though it still looks full. A
    // save holds it empty.
    virtual bool SlotsProgressSpent() const = 0;
    // The marbles that a skip has put into a roll whose result is not drawn yet. A save holds them in the stock.
    virtual int MarblesInRoll() const = 0;
    // Draws the outcome of a fight that the reels have come to and that has not begun, and adds at once the progress
    // that a skip adds a moment after it. Every save calls it first: the save may be the visit's last.
    virtual void SettleRoll() = 0;
    // While they do not, the on-screen buttons are greyed out.
    virtual bool LaunchersTakeInput() const = 0;
};

// Null outside the machine's scene.
inline Ref<PrizeMachineLink> prizeMachineLink;

}  // namespace zomilo
