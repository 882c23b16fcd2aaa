/*
 * Climbs the ladder to both ends and counts the segments shown, then lets an enemy hit the climber
 * and checks the ladder after the reset.
 */
#include <gtest/gtest.h>

#include "minigames/FTL/ladder.h"
#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

int SegmentsShown() {
    // Segments that are not needed stay among the children but inactive, so only active ones
    // count.
    const auto shown = [](const auto& object) { return object->name == "Ladder" && object->Active(); };
    return int(std::ranges::count_if(playerController->object().Parent()->Children(), shown));
}

TEST(FTL, TheLadderFollowsTheClimberToBothEndsAndAResetDrawsItIn) {
    Session session;
    ASSERT_TRUE(session.Enter("FTL", 0));
    const auto climb = [&](Button button) {
        session.Hold(button);
        // A second is enough to get from one end to the other, and enemies are kept away
        // meanwhile.
        for (int frame = 0; frame < Session::FramesIn(1); ++frame) {
            DisableByTag({Tag::enemy});
            session.Step();
        }
        session.Release(button);
    };
    climb(Button::right);
    EXPECT_EQ(playerController->Position(), FTL_Ladder::kTop);
    EXPECT_EQ(SegmentsShown(), 9);
    climb(Button::left);
    EXPECT_EQ(playerController->Position(), FTL_Ladder::kBottom);
    EXPECT_EQ(SegmentsShown(), 1);

    climb(Button::right);
    // Enemies are no longer removed, so one hits the waiting climber in time. When the flag drops
    // again, the reset is done.
    ASSERT_TRUE(session.WaitFor([] { return playerController->hit; }, 30));
    ASSERT_TRUE(session.WaitFor([] { return !playerController->hit; }, 2));
    EXPECT_EQ(SegmentsShown(), 1);
}

}  // namespace
}  // namespace zomilo
