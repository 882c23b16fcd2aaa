/*
 * Measures the turning speed of the ship in SHI with the sail held and let go, and follows the
 * opening marble across a forced reset.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(SHI, TheShipTurnsFastestWhileTheSailIsHeldAgainstItsStopAndTurnsOnWhenItIsLetGo) {
    // The side turns both directions into positive numbers: a right turn of -155 times -1 is 155.
    for (const auto& [button, side] : {std::pair(Button::left, 1.0f), std::pair(Button::right, -1.0f)}) {
        Session session;
        ASSERT_TRUE(session.Enter("SHI", 0));
        session.Wait(0.5f);
        const Body& body = playerController->object().Get<Body>();
        session.Hold(button);
        session.Wait(0.5f);
        EXPECT_NEAR(body.angularVelocity * side, 155, 5);
        session.Release(button);
        session.Wait(0.5f);
        EXPECT_NEAR(body.angularVelocity * side, 124, 12);
    }
}

TEST(SHI, TheOpeningMarbleOutlastsTheCurtainButNoneAReset) {
    Session session;
    ASSERT_TRUE(session.Enter("SHI", 0));
    EXPECT_EQ(MarblesInPlay().size(), 1u);
    // Beyond the side of the field, so the next step is a hit.
    playerController->object().SetX(4.7f);
    session.Step();
    ASSERT_TRUE(playerController->hit);
    ASSERT_TRUE(session.WaitFor([] { return !playerController->hit; }, 2));
    EXPECT_TRUE(MarblesInPlay().empty());
}

}  // namespace
}  // namespace zomilo
