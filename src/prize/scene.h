#pragma once

#include "engine/runtime.h"

namespace zomilo {

// The scene "PCK".
void BuildPrizeMachine(Object& scene);

}  // namespace zomilo
