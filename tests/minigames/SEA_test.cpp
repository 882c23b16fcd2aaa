/*
 * Leaves the seahorse of SEA without input until its bubble has carried it out, then steers it off
 * after the reset, on the lowest and a higher level.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(SEA, TheStartBubbleCarriesTheSeahorseOutAtTheTopUnlessItSteersOff) {
    Session session;
    for (const int level : {0, 3}) {
        ASSERT_TRUE(session.Enter("SEA", level));
        ASSERT_TRUE(session.WaitFor([] { return playerController->hit; }, 8));
        EXPECT_GT(playerController->Position().y, 5.5f);

        ASSERT_TRUE(session.WaitFor([] { return !playerController->hit; }, 2));
        session.Wait(0.3f);
        const Body& body = playerController->object().Get<Body>();
        // Still rising with the bubble; the reference shows the current velocity at each check.
        EXPECT_GT(body.velocity.y, 1);
        session.Hold(Button::left);
        session.Wait(0.4f);
        EXPECT_LE(body.velocity.y, 0);
        session.Release(Button::left);
    }
}

}  // namespace
}  // namespace zomilo
