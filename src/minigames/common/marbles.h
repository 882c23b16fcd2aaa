#pragma once

#include "engine/runtime.h"
#include "runs/marble_controller.h"
#include "runs/marble_creator.h"
#include "runs/relocate_shadow.h"

namespace zomilo {

// How a minigame's marbles move and are shaded.
struct MarbleConstants {
    MarbleController::Direction direction = MarbleController::Direction::none;
    // It is gone once its x or y is beyond this.
    float maxOut = 5;
    Color shadowColor = Color::Grey(50);
    RelocateShadow::Direction shadowSide = RelocateShadow::Direction::down_right;
    float z = 0;

    // Puts a marble of the shared pool into play; none while a curtain runs. Speed is in units a second.
    MarbleController* Place(Vec2 position, float speed) const;
    // The same, curtain or not: for a marble that belongs to the opening layout of a scene.
    MarbleController& PlaceBehindCurtain(Vec2 position, float speed) const;
};

// For a change of level. A free marble gets its speed when it is placed, so only those in play matter.
void SetMarblesSpeed(float speed);
std::vector<MarbleController*> MarblesInPlay();

}  // namespace zomilo
