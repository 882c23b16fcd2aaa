#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// On a pad or in a lane of the rocks; each spawner gives it the speed and the depth of what it travels with.
constexpr MarbleConstants FRO_Marble(float z) {
    return {
        .direction = MarbleController::Direction::down,
        .maxOut = 6,
        .shadowColor = Color::Grey(55),
        .shadowSide = RelocateShadow::Direction::down_left,
        .z = z,
    };
}

}  // namespace zomilo
