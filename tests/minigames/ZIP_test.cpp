/*
 * Tilts the line of ZIP to either side, checks where the rider ends up, then lets go and expects
 * the line to be level.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(ZIP, TheRiderSlidesToTheLowerEndAndTheLineComesBackLevel) {
    Session session;
    ASSERT_TRUE(session.Enter("ZIP", 0));
    // Enemies are cleared before every frame, so that no hit interrupts the ride.
    const auto ride = [&](float seconds) {
        for (int frame = 0; frame < Session::FramesIn(seconds); ++frame) {
            DisableByTag({Tag::enemy});
            session.Step();
        }
    };
    const Object& line = *FindByName("Line");
    for (const auto& [button, side] : {std::pair(Button::left, -1.0f), std::pair(Button::right, 1.0f)}) {
        session.Hold(button);
        ride(2.5f);
        // Holding left turns the line by +3.2 degrees and takes the rider to -3.5; right mirrors
        // both.
        EXPECT_NEAR(SignedDegrees(line.Rotation()), -side * 3.2f, 0.2f);
        EXPECT_NEAR(playerController->Position().x, side * 3.5f, 0.05f);
        session.Release(button);
    }
    ride(0.4f);
    EXPECT_EQ(line.Rotation(), 0);
}

}  // namespace
}  // namespace zomilo
