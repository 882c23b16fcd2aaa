#pragma once

#include "engine/runtime.h"

namespace zomilo {

// Adds the sequencer, the marble pool, the heart and the gauge to the root object, which lies at the origin.
void AddRunServices(Object& root);

}  // namespace zomilo
