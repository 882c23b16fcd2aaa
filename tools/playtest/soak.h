#pragma once

#include <iosfwd>

#include "playtest/session.h"

namespace zomilo {

// Lets a Monkey loose on the game for that much game time. Throws a Failure at an error line, at a curtain, visit or
// film that does not end, and if the memory in use keeps growing.
void Soak(Session::Options options, float minutes, std::ostream& out);

}  // namespace zomilo
