/*
 * Checks in MNK that the monkey and the coconuts share one grid, and that a monkey without input
 * is carried to the side.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(MNK, TheMonkeyStaysInStepWithTheCoconutsThroughResets) {
    Session session;
    ASSERT_TRUE(session.Enter("MNK", 3));
    for (int second = 0; second < 30; ++second) {
        session.PlayRandomly(1);
        for (const Object* coconut : FindAllWithTag(Tag::enemy)) {
            // The remainder is the signed distance to the nearest multiple of 0.625: a gap of 1.25
            // gives 0, one of 1.3 gives 0.05 and fails.
            ASSERT_NEAR(std::remainder(coconut->X() - playerController->Position().x, 0.625f), 0, 0.01f);
        }
    }
    // Without repeated hits, the loop would have shown nothing about resets.
    EXPECT_GT(playerController->hits, 1);
}

TEST(MNK, CoconutsAndMarblesKeepFallingAndAMonkeyAtRestIsCarriedOff) {
    Session session;
    ASSERT_TRUE(session.Enter("MNK", 3));
    // With the collider off, the monkey is left to drift until the hit near x 5.
    playerController->object().Get<Collider>().SetEnabled(false);
    ASSERT_TRUE(session.WaitFor([] { return playerController->hit; }, 3.4f));
    EXPECT_NEAR(playerController->Position().x, 5, 0.1f);

    const auto falling = [](const Object* item) { return item->Y() < 5; };
    EXPECT_GE(std::ranges::count_if(FindAllWithTag(Tag::enemy), falling), 5);
    EXPECT_GE(std::ranges::count_if(FindAllWithTag(Tag::marble), falling), 1);
}

}  // namespace
}  // namespace zomilo
