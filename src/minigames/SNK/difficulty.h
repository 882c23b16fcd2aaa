#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct SNK_Tuning {
    // Each is measured against the same random number.
    struct Chances {
        float cactus;
        float bigCactus;
        float marble;
    };

    // Units a second at which the sand and all that is on it move down.
    float scroll;
    // Seconds between rows.
    float frequency;
    float playerSpeed;
    // Gaps in a row. With a marble's chance at 1 it is never asked.
    int comboNothingMax;
    Chances spawnChances;
};

// clang-format off
inline constexpr LevelTable<SNK_Tuning> kSNK_Levels{
    //           scroll frequency speed  gaps  cactus big   marble
    .levels = {{{1.75f, 1.75f,    2.75f, 2,   {0.4f,  0.0f, 0.1f}},
                {2.1f,  1.4f,     4.0f,  1,   {0.8f,  0.2f, 0.1f}},
                {2.5f,  1.1f,     4.5f,  0,   {1.0f,  0.7f, 0.2f}},
                {3.0f,  0.9f,     5.0f,  0,   {1.0f,  0.7f, 0.2f}}}},
    .fallback = {2.5f,  1.15f,    4.0f,  0,   {0.4f,  0.8f, 1.0f}},
    .complaint = "SNK difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using SNK_Difficulty = Difficulty<SNK_Tuning>;

}  // namespace zomilo
