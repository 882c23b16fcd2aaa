/*
 * Flies the plane of PPR from border to border without balloons, then places a single balloon in
 * its way at two heights.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(PPR, ThePlaneLevelsOffAtEachBorderAndCanLeaveIt) {
    Session session;
    ASSERT_TRUE(session.Enter("PPR", 0));
    const Object& sprite = *FindByName("Sprite");
    // The second round starts at the upper border, so reaching -3.75 proves that the plane can
    // leave it.
    for (const auto& [button, border] : {std::pair(Button::left, 3.75f), std::pair(Button::right, -3.75f)}) {
        session.Hold(button);
        for (int frame = 0; frame < 90; ++frame) {
            // Cleared before every frame, so that no balloon disturbs the flight.
            DisableByTag({Tag::enemy});
            session.Step();
            ASSERT_LE(std::abs(SignedDegrees(sprite.Rotation())), 45);
        }
        session.Release(button);
        // Exact on purpose: the plane must rest on the border itself, with its sprite fully level.
        EXPECT_EQ(playerController->Position().y, border);
        EXPECT_EQ(sprite.Rotation(), 0);
    }
}

TEST(PPR, ABalloonHeadOnIsAHitAndOneCloseBelowSlipsAside) {
    // At -0.2 the balloon must hit exactly once, and at -1.1 not at all.
    for (const auto& [height, hits] : {std::pair(-0.2f, 1), std::pair(-1.1f, 0)}) {
        Session session;
        ASSERT_TRUE(session.Enter("PPR", 0));
        ASSERT_TRUE(session.WaitFor([] { return FindWithTag(Tag::enemy); }, 1));
        FindWithTag(Tag::enemy)->SetPosition({-1, height});
        session.Wait(1.2f);
        EXPECT_EQ(playerController->hits, hits) << height;
    }
}

}  // namespace
}  // namespace zomilo
