#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// The speed is the river's, in units a second; frequencies are seconds between batches.
struct FRO_Tuning {
    float speed;
    float lilypad_frequency;
    // Of the rocks, on average.
    float log_frequency;
    float bg_startLifetime_1;
    float bg_rateOverTime_1;
    float bg_startLifetime_2;
    float bg_rateOverTime_2;
};

// clang-format off
inline constexpr LevelTable<FRO_Tuning> kFRO_Levels{
    //                  frequency:       background 1:     background 2:
    //           speed  pads   rocks     lifetime  rate    lifetime  rate
    .levels = {{{2.0f,  1.0f,  2.0f,     10,       10,     20,       5},
                {3.0f,  0.6f,  0.6f,     7,        15,     15,       7},
                {4.0f,  0.5f,  0.5f,     5,        20,     10,       10},
                {4.5f,  0.45f, 0.45f,    4.5f,     18,     8,        14}}},
    .fallback = {4.0f,  0.5f,  0.4f,     5,        20,     10,       10},
    .complaint = "FRO difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using FRO_Difficulty = Difficulty<FRO_Tuning>;

}  // namespace zomilo
