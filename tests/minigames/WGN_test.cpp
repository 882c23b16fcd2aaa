/*
 * Holds one button in WGN on level 3 until the hit, which must come within 30 seconds and right at
 * that edge.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(WGN, NeitherEdgeIsAHidingPlace) {
    for (const Button side : {Button::left, Button::right}) {
        Session session;
        ASSERT_TRUE(session.Enter("WGN", 3));
        session.Hold(side);
        ASSERT_TRUE(session.WaitFor([] { return playerController->hit; }, 30));
        EXPECT_EQ(playerController->Position().x, side == Button::left ? -4 : 4);
    }
}

}  // namespace
}  // namespace zomilo
