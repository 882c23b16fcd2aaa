/*
 * Compares how far the player of HEL drops in one second before a press, after it, and after the
 * reset that follows the hit.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(HEL, ItHoversUntilTheFirstPressAndAgainAfterAReset) {
    Session session;
    ASSERT_TRUE(session.Enter("HEL", 0));
    // Positive when it falls, since the later height is subtracted from the earlier one.
    const auto dropInASecond = [&] {
        const float before = playerController->Position().y;
        session.Wait(1);
        return before - playerController->Position().y;
    };
    EXPECT_LT(dropInASecond(), 1.5f);
    session.Press(Button::right);
    EXPECT_GT(dropInASecond(), 3);
    ASSERT_TRUE(session.WaitFor([] { return playerController->hit; }, 2));
    ASSERT_TRUE(session.WaitFor([] { return !playerController->hit; }, 2));
    EXPECT_LT(dropInASecond(), 1.5f);
}

}  // namespace
}  // namespace zomilo
