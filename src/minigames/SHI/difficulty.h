#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct SHI_Tuning {
    // Units a second at which the sea carries everything down.
    float speed;
    // The ship's thrust in units a second squared, its top speed through the water, and its drag.
    float acceleration;
    float maxSpeedMagnitude;
    float linearDrag;
    // So many batches in a row have one; then one batch goes without.
    int marbleCooldown;
    int islandCooldown;
    // The batch that would go without a marble may have one after all.
    bool marbleOddChance;
    float chanceOfSecondIsland;
};

// clang-format off
inline constexpr LevelTable<SHI_Tuning> kSHI_Levels{
    //                  ship:                  cooldown:        odd      second
    //           speed  thrust  max    drag    marble  island   marble   island
    .levels = {{{1.0f,  5.0f,   2.0f,  2.0f,   1,      1,       false,   0.0f},
                {1.6f,  6.0f,   2.6f,  2.0f,   1,      1,       true,    0.4f},
                {1.8f,  6.8f,   3.5f,  2.2f,   1,      1,       true,    0.75f},
                {2.5f,  13.0f,  4.5f,  3.5f,   1,      1,       true,    0.75f}}},
    .fallback = {1.8f,  6.8f,   3.5f,  1.8f,   1,      1,       true,    0.75f},
    .complaint = "SHI difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using SHI_Difficulty = Difficulty<SHI_Tuning>;

}  // namespace zomilo
