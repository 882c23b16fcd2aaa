/*
 * Puts a pin in the ball's way, once for each side, and follows the ball to the edge and into the
 * hit.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(BWL, APinThrowsTheBallAsideAndOnlyTheGutterHurts) {
    for (const float side : {-1.0f, 1.0f}) {
        Session session;
        ASSERT_TRUE(session.Enter("BWL", 0));
        ASSERT_TRUE(session.WaitFor([] { return FindWithTag(Tag::enemy) != nullptr; }));
        // The pin stands slightly off the middle, opposite to the side the ball is to be thrown
        // to.
        FindWithTag(Tag::enemy)->SetPosition({-0.2f * side, 2});

        ASSERT_TRUE(session.WaitFor([&] { return playerController->Position().x == 4 * side; }, 1));
        EXPECT_FALSE(playerController->hit);
        session.Hold(side < 0 ? Button::right : Button::left);
        ASSERT_TRUE(session.WaitFor([] { return playerController->hit; }, 0.4f));
        // Holding the opposite button did not bring the ball back.
        EXPECT_EQ(playerController->Position().x, 4 * side);
    }
}

}  // namespace
}  // namespace zomilo
