#pragma once

#include <iosfwd>

#include "playtest/session.h"

namespace zomilo {

// Carries out one command a line, as it is read. The first that fails is logged and ends the script: false.
bool RunScript(Session& session, std::istream& script, std::ostream& out);

}  // namespace zomilo
