#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Frequencies are seconds between batches; the speed is units a second, upwards.
struct SQR_Tuning {
    float scroll_speed;
    float pinecone_frequency;
    int pinecone_max;
    float marble_frequency;
};

// clang-format off
inline constexpr LevelTable<SQR_Tuning> kSQR_Levels{
    //           scroll  pinecone:         marble:
    //           speed   frequency  max    frequency
    .levels = {{{4,      1.5f,      1,     2.0f},
                {6,      1.0f,      2,     1.0f},
                {7,      0.55f,     2,     0.68f},
                {8,      0.45f,     2,     0.55f}}},
    .fallback = {7,      0.55f,     2,     0.68f},
    .complaint = "SQR difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using SQR_Difficulty = Difficulty<SQR_Tuning>;

}  // namespace zomilo
