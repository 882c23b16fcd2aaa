/*
 * Plays NOT at random for two minutes on level 3 and expects at least one caught marble.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(NOT, TheBallCollectsTheMarblesThatThePaddleCannotReach) {
    Session session;
    ASSERT_TRUE(session.Enter("NOT", 3));
    session.PlayRandomly(120);
    EXPECT_GT(marbleCreator->caught, 0);
}

}  // namespace
}  // namespace zomilo
