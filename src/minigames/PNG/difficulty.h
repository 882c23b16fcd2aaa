#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct PNG_Tuning {
    // Units a second at which the ice goes by.
    float speed;
    // The next map is one of these templates, counted from 1.
    int minTemplate;
    int maxTemplate;
    // Units a second, on the ice.
    float backwardsMaxSpeed;
};

// clang-format off
inline constexpr LevelTable<PNG_Tuning> kPNG_Levels{
    //           speed  templates  backwards
    .levels = {{{2.5f,  1,  2,     5.0f},
                {3.0f,  1,  6,     6.0f},
                {4.0f,  3,  11,    7.5f},
                {5.0f,  3,  13,    8.0f}}},
    .fallback = {4.0f,  3,  11,    7.5f},
    .complaint = "PNG difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using PNG_Difficulty = Difficulty<PNG_Tuning>;

}  // namespace zomilo
