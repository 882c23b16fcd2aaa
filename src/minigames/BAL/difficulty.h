#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Frequencies are seconds between spawns; speeds are units a second, to the right.
struct BAL_Tuning {
    float scrollSpeed;
    float cactus_frequency;
    // Half of the cactuses have arms.
    bool branched;
    float marbleSpeed;
    float marbleFrequency;
    // Particles a second.
    float bgParticlesRate;
};

// clang-format off
inline constexpr LevelTable<BAL_Tuning> kBAL_Levels{
    //                   cactus:                marble:
    //           scroll  frequency  branched    speed  frequency    particles
    .levels = {{{3.0f,   2.0f,      false,      5.0f,  1.8f,        1.5f},
                {4.0f,   1.5f,      true,       6.0f,  1.2f,        2.0f},
                {5.5f,   1.0f,      true,       7.5f,  0.8f,        2.5f},
                {6.5f,   0.8f,      true,       8.0f,  0.6f,        3.0f}}},
    .fallback = {5.5f,   1.0f,      true,       7.5f,  0.8f,        2.5f},
    .complaint = "BAL difficulty defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using BAL_Difficulty = Difficulty<BAL_Tuning>;

}  // namespace zomilo
