#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Speeds are units a second.
struct MNK_Tuning {
    // Of the whole jungle, to the right.
    float scroll_speed;
    // Of coconuts and marbles.
    float fall_speed;
    // Seconds between pairs of drops.
    float frequency;
    int maxCoconutsWithoutMarble;
};

// clang-format off
inline constexpr LevelTable<MNK_Tuning> kMNK_Levels{
    //           scroll  fall   frequency  coconuts
    .levels = {{{1.5f,   3.0f,  0.8f,      5},
                {1.75f,  4.5f,  0.4f,      5},
                {2.0f,   5.5f,  0.27f,     6},
                {2.25f,  6.0f,  0.24f,     8}}},
    .fallback = {2.0f,   5.5f,  0.27f,     5},
    .complaint = "MNK difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using MNK_Difficulty = Difficulty<MNK_Tuning>;

}  // namespace zomilo
