#pragma once

#include "engine/runtime.h"

namespace zomilo {

// The scenes "SUR", "COL" and "SET".
void BuildSurvivalMenu(Object& scene);
void BuildCollection(Object& scene);
void BuildSettings(Object& scene);

}  // namespace zomilo
