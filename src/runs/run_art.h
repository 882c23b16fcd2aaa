#pragma once

#include "engine/runtime.h"

namespace zomilo {

inline const Sheet kRunArt{"runs/art"};

// What a run draws over a minigame, back to front. A minigame's own actors lie below the marbles, unless they
// take kOverMarblesOrder: a depth alone cannot bring them in front.
inline constexpr int kMarbleOrder = 10;
inline constexpr int kOverMarblesOrder = kMarbleOrder + 1;
inline constexpr int kBurstOrder = 1000;
inline constexpr int kMarbleNumberOrder = 1001;
inline constexpr int kGaugeOrder = 1002;
inline constexpr int kHeartOrder = 1003;

}  // namespace zomilo
