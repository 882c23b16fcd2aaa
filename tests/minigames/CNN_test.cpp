/*
 * Checks the first volley of cannonballs and marble over several seeds, and that a marble taken
 * out of its flight returns to the pool unchanged.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

bool MarbleFalls() {
    const Object* marble = FindWithTag(Tag::marble);
    // A marble in flight is drawn larger than its own size, which tells it from one at rest.
    return marble && marble->Scale().x > 1;
}

TEST(CNN, NothingFliesBeforeTheFirstVolleyWhichComesDownInColumnsOfItsOwn) {
    for (const auto& [level, cannonballs] : {std::pair{0, 1u}, {3, 2u}}) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            Session session({.game = {.seed = seed}});
            ASSERT_TRUE(session.Enter("CNN", level));
            ASSERT_TRUE(session.WaitFor(MarbleFalls, 3));
            const float marbleX = FindWithTag(Tag::marble)->X();
            EXPECT_GT(marbleX, -4) << "the first marble is never in the leftmost column";

            // Columns are counted relative to the marble, which is the 0. A ball that shared a
            // column with the marble or another ball would add nothing, and the count would fall
            // short.
            std::set<long> columns{0};
            for (const Object* ball : FindAllWithTag(Tag::enemy)) columns.insert(std::lround(ball->X() - marbleX));
            EXPECT_EQ(columns.size(), cannonballs + 1);
            EXPECT_EQ(session.Errors(), 0);
        }
    }
}

TEST(CNN, AMarbleInFlightGoesBackToThePoolAtItsOwnSize) {
    Session session;
    // The four moments catch the flight at different stages. The session is kept, because the pool
    // has to pass from one minigame to the next.
    for (const float seconds : {0.6f, 1.0f, 1.4f, 1.8f}) {
        ASSERT_TRUE(session.Enter("CNN", 0));
        session.Wait(seconds);
        ASSERT_TRUE(session.Enter("SQD", 0));
        for (const Ref<MarbleController>& marble : marbleCreator->marbles) {
            ASSERT_TRUE(marble);
            EXPECT_EQ(marble->object().Scale(), Vec2(1, 1));
        }
    }
    EXPECT_EQ(session.Errors(), 0);
}

}  // namespace
}  // namespace zomilo
