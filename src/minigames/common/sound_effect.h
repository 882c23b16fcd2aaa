#pragma once

#include "engine/runtime.h"

namespace zomilo {

// A sound at x has the pan x times this.
inline constexpr float kPanPerUnit = 0.25f;

// A clip with the ranges from which each play draws its volume and pitch.
struct SoundEffect {
    Sound clip;
    Range volume = 1;
    Range pitch{0.9f, 1.1f};

    // As heard from that x of the field. Returns the source.
    AudioSource* Play(float x = 0) const;
    // The same, but nothing while a curtain runs.
    AudioSource* PlayUnlessTransitioning(float x = 0) const;
};

}  // namespace zomilo
