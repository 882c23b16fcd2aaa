/*
 * Uses one prepared nail in SPR to lift the spider, which then either slides off to the side or
 * stays on until it is hit.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

// Moves the first nail of level 0 to where it reaches from the left to just past the spider, and waits for the lift.
void CatchTheSpider(Session& session) {
    ASSERT_TRUE(session.Enter("SPR", 0));
    ASSERT_TRUE(session.WaitFor([] { return FindWithTag(Tag::enemy); }, 3));
    Object& nail = *FindWithTag(Tag::enemy);
    nail.SetX(-1.5f);
    nail.SetScaleX(1);
    // The spider's line is at about 3, so a height over 3.5 shows that the nail has lifted it.
    ASSERT_TRUE(session.WaitFor([] { return playerController->Position().y > 3.5f; }, 4));
    EXPECT_FALSE(playerController->hit);
}

TEST(SPR, ASpiderThatSlidesOffANailComesBackToItsLineEvenAtTheEdge) {
    Session session;
    // A failed assertion in the helper only leaves the helper; this macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(CatchTheSpider(session));
    session.Hold(Button::right);
    session.Wait(1.5f);
    EXPECT_EQ(playerController->hits, 0);
    // Exactly at the edge, where it has to come down to its line again.
    EXPECT_EQ(playerController->Position().x, 2.5f);
    EXPECT_NEAR(playerController->Position().y, 3, 0.05f);
}

TEST(SPR, ASpiderThatStaysOnANailIsCarriedOffAndNothingComesUntilTheReset) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(CatchTheSpider(session));
    ASSERT_TRUE(session.WaitFor([] { return playerController->hit; }, 1));
    session.PinLevel(3);
    // Whatever is found from here on must have been newly spawned.
    DisableByTag({Tag::enemy, Tag::marble});
    session.Wait(1.4f);
    EXPECT_FALSE(FindWithTag(Tag::enemy) || FindWithTag(Tag::marble));
    EXPECT_TRUE(session.WaitFor([] { return FindWithTag(Tag::enemy) && FindWithTag(Tag::marble); }, 2));
}

}  // namespace
}  // namespace zomilo
