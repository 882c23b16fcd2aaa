#pragma once

#include "playtest/session.h"

namespace zomilo {

// Does whatever a person or a device could do to the game, with no idea of what is on the screen.
class Monkey {
  public:
    Monkey(Session& session, uint64_t seed) : session_(session), random_(seed) {}

    // One deed, of a few seconds at most: a key, a touch, a loss of the focus, another screen.
    void Meddle();
    // The same, but nothing that pauses or leaves: only steering and accepting.
    void Play();

  private:
    void PressAnything();
    void Swipe(int fingers);
    void Click();
    void LookAway();
    void ChangeScreen();
    Vec2 Anywhere();

    Session& session_;
    Generator random_;
};

}  // namespace zomilo
