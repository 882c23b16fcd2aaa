#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Frequencies are seconds between turns; speeds are units a second, to the left.
struct BAT_Tuning {
    float frequency;
    // How far from the middle of the cave a single obstacle's own middle is.
    float minHeight;
    float maxHeight;
    float speed;
    float bgParticlesSpeed1;
    float bgParticlesSpeed2;
    float bgSquaresSpeed;
    float bgSquaresFrequency;
};

// clang-format off
inline constexpr LevelTable<BAT_Tuning> kBAT_Levels{
    //                      height:            particles:     squares:
    //           frequency  min   max   speed  near  far      speed  frequency
    .levels = {{{1.25f,     3.5f, 4.5f, 3.0f,  2.0f, 1.5f,    1.0f,  5.0f},
                {1.0f,      2.0f, 3.5f, 4.0f,  3.0f, 2.25f,   1.5f,  4.0f},
                {0.75f,     1.5f, 3.0f, 5.0f,  4.0f, 3.0f,    2.0f,  3.0f},
                {0.7f,      1.5f, 2.5f, 5.5f,  4.5f, 3.5f,    2.5f,  2.5f}}},
    .fallback = {0.75f,     1.5f, 3.0f, 5.0f,  4.0f, 3.0f,    2.0f,  3.0f},
    .complaint = "BAT difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using BAT_Difficulty = Difficulty<BAT_Tuning>;

}  // namespace zomilo
