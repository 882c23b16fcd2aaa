/*
 * Sends the duck up, down and back to rest in an empty field, checking the height it reaches each
 * time.
 */
#include <gtest/gtest.h>

#include "minigames/DUC/player.h"
#include "minigames/DUC/sponges.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(DUC, AJumpClearsTheTopLaneADiveReachesTheBottomAndThenItComesToRest) {
    Session session;
    ASSERT_TRUE(session.Enter("DUC", 0));
    Object& duck = playerController->object();
    auto& sponges = duck.Parent()->Get<DUC_SpongeSpawner>();
    // The reset clears the sponges already there, and the disabled spawner sends no more.
    sponges.DoReset();
    sponges.SetEnabled(false);
    session.Wait(0.5f);

    session.Press(Button::right);
    EXPECT_TRUE(session.WaitFor([&] { return duck.Y() > 2.5f; }, 0.5f));
    session.Hold(Button::left);
    EXPECT_TRUE(session.WaitFor([&] { return duck.Y() == -3.5f; }, 1.2f));
    session.Release(Button::left);

    session.Wait(5);
    // Both comparisons are exact, so the duck may not keep bobbing even slightly.
    EXPECT_EQ(duck.Position(), DUC_PlayerController::kStart);
    EXPECT_EQ(duck.Get<Body>().velocity, Vec2{});
}

}  // namespace
}  // namespace zomilo
