/*
 * Reads the lanes of the boats in SKI over twelve rounds, each played at random until a hit and
 * the reset after it.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

std::vector<float> BoatLanes() {
    std::vector<float> lanes;
    for (const Object* boat : FindAllWithTag(Tag::enemy)) lanes.push_back(boat->X());
    // Sorted, so the first entry is the leftmost boat and equal lanes lie side by side.
    std::ranges::sort(lanes);
    return lanes;
}

TEST(SKI, TheFirstBoatKeepsToTheRightAndNoTwoShareALane) {
    Session session;
    ASSERT_TRUE(session.Enter("SKI", 3));
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(session.WaitFor([] { return !BoatLanes().empty(); }, 2));
        // If the leftmost boat is at 2.5 or beyond, so are the others.
        EXPECT_GE(BoatLanes()[0], 2.5f);
        while (!playerController->hit) {
            session.PlayRandomly(0.1f);
            const std::vector<float> lanes = BoatLanes();
            ASSERT_LE(lanes.size(), 3u);
            // What finds no lane passes out of sight, at 5.
            ASSERT_TRUE(std::ranges::adjacent_find(lanes, [](float a, float b) { return a == b && a < 5; }) ==
                        lanes.end());
        }
        ASSERT_TRUE(session.WaitFor([] { return !playerController->hit; }, 2));
    }
}

}  // namespace
}  // namespace zomilo
