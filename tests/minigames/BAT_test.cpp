/*
 * Checks in a live session when the bat beats its wings and where the cave ends. Velocities are
 * compared exactly, so they tell a beat from plain falling.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(BAT, OnlyAFreshPressOfOneButtonIsAWingBeat) {
    Session session;
    ASSERT_TRUE(session.Enter("BAT", 0));
    const Body& bat = playerController->object().Get<Body>();
    ASSERT_TRUE(session.WaitFor([&] { return bat.velocity == Vec2(1, -2); }, 1));

    session.Hold(Button::left);
    session.Hold(Button::right);
    session.Step(3);
    EXPECT_EQ(bat.velocity, Vec2(1, -2));
    // Both buttons are let go first, so that the next hold is a fresh press.
    session.Release(Button::left);
    session.Release(Button::right);
    session.Step(3);

    session.Hold(Button::left);
    ASSERT_TRUE(session.WaitFor([&] { return bat.velocity == Vec2(-4, 12); }, 0.1f));
    // By now gravity has turned the upward 12 into a fall.
    session.Wait(0.35f);
    EXPECT_LT(bat.velocity.y, 0);
    EXPECT_GT(SignedDegrees(bat.object().Rotation()), 0) << "it faces left, nose down";
}

TEST(BAT, TheCaveIsClosedOnEverySide) {
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        Session session;
        ASSERT_TRUE(session.Enter("BAT", 0));
        // Without enemies, a hit can come only from the wall.
        DisableByTag({Tag::enemy});
        playerController->object().SetPosition(side * 4.3f);
        session.Step();
        EXPECT_TRUE(playerController->hit) << side.x << " " << side.y;
    }
}

}  // namespace
}  // namespace zomilo
