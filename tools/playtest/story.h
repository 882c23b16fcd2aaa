#pragma once

#include <iosfwd>

#include "playtest/session.h"

namespace zomilo {

// Plays a fresh profile by input alone until the second ending is over, and prints the play time at each milestone.
// Throws a Failure if an error is logged or the story stands still.
void PlayStory(Session::Options options, std::ostream& out);

}  // namespace zomilo
