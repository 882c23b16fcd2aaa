#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(BAL, EveryBounceIsAsHighAsTheStart) {
    Session session;
    ASSERT_TRUE(session.Enter("BAL", 0));
    // No cactus comes while a curtain runs.
    sceneChangeController->ManualTransitionInOut(CurtainType::title, 60);
    const Body& ball = playerController->object().Get<Body>();
    for (int bounce = 0; bounce < 30; ++bounce) {
        ASSERT_TRUE(session.WaitFor([&] { return ball.velocity.y > 0; }, 1));
        ASSERT_TRUE(session.WaitFor([&] { return ball.velocity.y <= 0; }, 1));
        // The ground is met somewhere within a step, in which the ball goes a quarter of a unit.
        ASSERT_NEAR(ball.object().Y(), 2.5f, 0.25f);
    }
}

}  // namespace
}  // namespace zomilo
