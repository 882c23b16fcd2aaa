#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Frequencies are seconds between turns; speeds are units a second, upwards.
struct SPR_Tuning {
    float scrollSpeed;
    float nailsFrequency;
    bool bentNails;
    bool doubleNails;
    float marbleSpeed;
    float marbleFrequency;
    // Knots in the planks, a second.
    float bgParticles2Rate;
};

// clang-format off
inline constexpr LevelTable<SPR_Tuning> kSPR_Levels{
    //                   nails:                      marble:
    //           scroll  frequency  bent   double    speed  frequency    knots
    .levels = {{{3,      2.5f,      false, false,    4.0f,  1.6f,        0.75f},
                {4,      2.0f,      true,  false,    5.0f,  1.1f,        1.0f},
                {6,      1.25f,     true,  true,     7.5f,  0.8f,        1.1f},
                {7,      1.0f,      true,  true,     8.5f,  0.7f,        1.4f}}},
    .fallback = {7,      0.95f,     true,  true,     8.0f,  0.6f,        1.3f},
    .complaint = "SPR difficulty defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using SPR_Difficulty = Difficulty<SPR_Tuning>;

}  // namespace zomilo
