/*
 * Feeds GameLevel short strings of marbles and hits and compares the level and xp they end in, for
 * the three modes. A second test covers the state in which xp is ignored.
 */
#include "core/game_level.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zomilo {
namespace {

TEST(GameLevel, MarblesAndHitsMoveTheLevel) {
    struct Case {
        Mode mode;
        int level, xp;
        std::string_view events;  // m: a marble, h: a hit
        int endLevel, endXp;
    };
    // For example "mhh" from level 0 with 4 xp: the marble leads to level 1 with 4 xp, the first
    // hit takes the xp to 0, and the second drops back to level 0.
    const Case cases[] = {
        {Mode::normal, 0, 3, "m", 0, 4},   {Mode::normal, 0, 4, "m", 1, 4},    {Mode::normal, 0, 4, "mh", 1, 0},
        {Mode::normal, 0, 4, "mhh", 0, 0}, {Mode::normal, 0, 1, "h", 0, 0},    {Mode::normal, 1, 19, "m", 1, 20},
        {Mode::normal, 1, 20, "m", 2, 4},  {Mode::normal, 2, 2, "h", 1, 10},   {Mode::endless, 2, 35, "m", 2, 36},
        {Mode::endless, 2, 36, "m", 3, 4}, {Mode::normal, 3, 4, "mmmh", 3, 0}, {Mode::normal, 3, 4, "mmmhh", 2, 18},
        {Mode::survival, 0, 2, "m", 1, 4}, {Mode::survival, 1, 10, "m", 2, 4}, {Mode::survival, 2, 18, "m", 3, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "level " << test.level << ", xp " << test.xp << ", " << test.events);
        GameLevel level;
        level.SetLevel(test.level);
        level.SetXp(test.xp, test.mode);
        // Any letter but m counts as a hit.
        for (const char event : test.events) event == 'm' ? level.AddXp(test.mode) : level.ReduceXp(test.mode);
        EXPECT_EQ(level.GetLevel(), test.endLevel);
        EXPECT_EQ(level.GetXp(), test.endXp);
    }
}

TEST(GameLevel, AFirstPlayIsEasyAndLeavesNoTrace) {
    GameLevel level;
    level.SetLevel(2);
    level.IgnoreXp(true);
    level.AddXp(Mode::normal);
    level.ReduceXp(Mode::normal);
    // The level reads as 0 while xp is ignored, but the 2 is kept underneath and GetActualLevel
    // still returns it.
    EXPECT_EQ(level.GetLevel(), 0);
    EXPECT_EQ(level.GetActualLevel(), 2);
    EXPECT_EQ(level.GetXp(), 0);
}

}  // namespace
}  // namespace zomilo
