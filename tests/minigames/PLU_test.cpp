/*
 * Samples forty batches of PLU's rocks for their spacing, and follows an owlet that a rock has hit
 * up to its reset.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(PLU, RocksLeaveAWayThroughAndNoGapAtTheSides) {
    Session session;
    ASSERT_TRUE(session.Enter("PLU", 3));
    int pairs = 0;
    for (int batch = 0; batch < 40; ++batch) {
        // Clearing the old rocks makes the next one found the start of a new batch.
        DisableByTag({Tag::enemy});
        ASSERT_TRUE(session.WaitFor([] { return FindWithTag(Tag::enemy); }, 1));
        const std::vector<Object*> rocks = FindAllWithTag(Tag::enemy);
        for (const Object* rock : rocks) EXPECT_TRUE(std::abs(rock->X()) <= 2.8f || std::abs(rock->X()) == 4);
        if (rocks.size() < 2) continue;
        ++pairs;
        // Just under 3 to allow for rounding; rocks at -4 and -1 still pass.
        EXPECT_GE(std::abs(rocks[0]->X() - rocks[1]->X()), 2.999f);
    }
    EXPECT_GT(pairs, 5);
}

TEST(PLU, ARockCarriesTheOwletAwayUntilTheReset) {
    Session session;
    ASSERT_TRUE(session.Enter("PLU", 0));
    ASSERT_TRUE(session.WaitFor([] { return playerController->hit; }));
    session.Wait(0.5f);
    // Carried upwards at 8 units a second, it is at 7.25 after half a second.
    EXPECT_NEAR(playerController->Position().y, 3.25f + 8 * 0.5f, 0.01f);
    session.Wait(1.2f);
    EXPECT_EQ(playerController->Position(), Vec2(0, 3.25f));
}

}  // namespace
}  // namespace zomilo
