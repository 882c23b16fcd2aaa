#include "core/game_level.h"

#include <algorithm>
#include <array>

namespace zomilo {
namespace {

constexpr int kXpPerMarble = 1;
constexpr int kXpPerHit = 4;
// A new level survives exactly one hit. The top level never holds more than this.
constexpr int kXpAfterLevelUp = kXpPerHit;

// Experience must exceed the entry of the current level to go up.
using Thresholds = std::array<int, kMaxLevel>;
constexpr Thresholds kNormalThresholds{4, 20, 36};
constexpr Thresholds kSurvivalThresholds{2, 10, 18};

}  // namespace

void GameLevel::SetLevel(int newLevel) {
    if (newLevel >= 0 && newLevel <= kMaxLevel) level = newLevel;
}

void GameLevel::SetXp(int newXp, Mode mode) {
    xp = newXp;
    CalculateLevel(mode);
}

void GameLevel::AddXp(Mode mode) {
    if (!ignoreXp) SetXp(xp + kXpPerMarble, mode);
}

void GameLevel::ReduceXp(Mode mode) {
    if (!ignoreXp) SetXp(xp - kXpPerHit, mode);
}

void GameLevel::CalculateLevel(Mode mode) {
    const Thresholds& xpToLevelUp = mode == Mode::survival ? kSurvivalThresholds : kNormalThresholds;
    if (xp < 0) {
        level = std::max(level - 1, 0);
        xp = level == 0 ? 0 : xpToLevelUp[level] / 2;
    } else if (level == kMaxLevel) {
        xp = std::min(xp, kXpAfterLevelUp);
    } else if (xp > xpToLevelUp[level]) {
        ++level;
        xp = kXpAfterLevelUp;
    }
}

}  // namespace zomilo
