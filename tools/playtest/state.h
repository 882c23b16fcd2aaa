#pragma once

#include <string>

#include "playtest/session.h"

namespace zomilo {

// What the `state` command prints: one line.
std::string StateAsJson(const Session& session);

}  // namespace zomilo
