#pragma once

#include "minigames/FLA/difficulty.h"

namespace zomilo {

// How each kind of scenery drifts to the right, at a pace of its own, and comes in again from the left.
Wanderer::Def FLA_CloudController(const FLA_Difficulty& difficulty);
Wanderer::Def FLA_PalmController(const FLA_Difficulty& difficulty);
Wanderer::Def FLA_SandParticleController(const FLA_Difficulty& difficulty, const Object& speck);
Wanderer::Def FLA_WaterParticleController(const FLA_Difficulty& difficulty, SpriteRenderer& speck);

}  // namespace zomilo
