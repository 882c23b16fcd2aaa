#pragma once

#include "engine/runtime.h"

// The clips that more than one film plays.
namespace zomilo::film::sounds {

inline const Sound fallingMarbles{"story/sounds/falling-marbles"};
inline const Sound fire{"story/sounds/fire"};
inline const Sound shine{"story/sounds/shine"};
inline const Sound shoot{"story/sounds/shoot"};
inline const Sound turn{"story/sounds/turn"};
inline const Sound wind{"story/sounds/wind"};

}  // namespace zomilo::film::sounds
