#pragma once

#include "minigames/WGN/difficulty.h"

namespace zomilo {

// A kind of shape in the wall or the ground. It passes to the right, and comes round again at another height and size.
struct WGN_ShapeKind {
    // Times the level's speed.
    float pace = 1;
    // The x at which it comes back.
    float entry = -6;
    Range y;
    Range width = 1;
    Range height = 1;
    // It is mirrored, by the toss of a coin, each time it comes back.
    bool flips = false;

    void SetPassing(SpriteRenderer& sr, const WGN_Difficulty& difficulty) const;
};

}  // namespace zomilo
