/*
 * Puts the squid of SQD a hair inside a corner and moves it one frame past both limits.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(SQD, TheSquidStopsAtTheSidesAndComesRoundFromTopToBottom) {
    Session session;
    ASSERT_TRUE(session.Enter("SQD", 0));
    Object& squid = playerController->object();
    Body& body = squid.Get<Body>();
    DisableByTag({Tag::enemy});

    squid.SetPosition({-3.99f, 4.79f});
    body.velocity = {-4, 13};
    session.Step(1);
    // Without limits, 1/60 second would take it to about -4.07 and 5.0; x stops and y wraps round.
    EXPECT_EQ(squid.Position(), Vec2(-4, -4.8f));
    EXPECT_EQ(body.velocity.x, 0);
    EXPECT_GT(body.velocity.y, 11);
}

}  // namespace
}  // namespace zomilo
