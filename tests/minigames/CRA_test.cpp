/*
 * Checks the crab's shot and the lift of an alga, each in a new session with the objects put in
 * place by hand.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(CRA, APressShootsFourBubblesUnlessAHitComesFirst) {
    for (const bool hit : {false, true}) {
        Session session;
        ASSERT_TRUE(session.Enter("CRA", 0));
        session.Wait(0.5f);
        session.Press(Button::left);
        // The crab is moved after the press but before the next step, so the hit comes ahead of
        // the shot.
        if (hit) playerController->object().SetY(5);
        session.Wait(0.2f);
        EXPECT_EQ(playerController->hit, hit);
        EXPECT_EQ(FindAllWithTag(Tag::bullet).size(), hit ? 0u : 4u);
    }
}

TEST(CRA, AnAlgaLiftsTheCrabOutOfTheFieldAcrossTheWrapToo) {
    // In the second case the two are 7.9 apart by their numbers but close neighbours across the
    // wrap.
    for (const Vec2 crabAndAlgaX : {Vec2{0, 0}, Vec2{3.9f, -4}}) {
        Session session;
        ASSERT_TRUE(session.Enter("CRA", 3, 0));
        ASSERT_TRUE(session.WaitFor([] { return FindWithTag(Tag::enemy) != nullptr; }, 1));
        playerController->object().SetX(crabAndAlgaX[0]);
        FindWithTag(Tag::enemy)->SetPosition({crabAndAlgaX[1], 2});
        EXPECT_TRUE(session.WaitFor([] { return playerController->hit; }, 0.7f));
    }
}

}  // namespace
}  // namespace zomilo
