/*
 * Checks that the rat of RAT stands at the right height on its platforms, after a start, after a
 * reset and after a platform has been switched off and on. StandStill holds both buttons, and
 * HeightAbove measures the result against kStandingHeight.
 */
#include <gtest/gtest.h>

#include "minigames/RAT/platforms.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

// The distance from the platform's Y to the rat's when it stands.
constexpr float kStandingHeight = 0.53125f;

// Both buttons start its gravity without moving it.
void StandStill(Session& session, float seconds) {
    session.Hold(Button::left);
    session.Hold(Button::right);
    session.Wait(seconds);
    session.Release(Button::left);
    session.Release(Button::right);
}

float HeightAbove(const Object& platform) { return playerController->Position().y - platform.Y(); }

TEST(RAT, ItStandsOnItsFirstPlatformsAtTheStartAndAfterAReset) {
    Session session;
    ASSERT_TRUE(session.Enter("RAT", 3));
    for (int start = 0; start < 2; ++start) {
        // Looked up anew in each round, because the second one begins after the reset.
        const Object& platform = *FindWithTag(Tag::wall);
        EXPECT_NEAR(HeightAbove(platform), kStandingHeight, 1e-3);
        StandStill(session, 0.2f);
        EXPECT_NEAR(HeightAbove(platform), kStandingHeight, 1e-3);
        ASSERT_TRUE(session.WaitFor([] { return playerController->hit; }, 3));
        ASSERT_TRUE(session.WaitFor([] { return !playerController->hit; }, 2));
    }
}

TEST(RAT, APlatformComesBackFromThePoolLookingAsFragileAsItIsAndCrumblesUnderTheRat) {
    Session session;
    ASSERT_TRUE(session.Enter("RAT", 0));
    const std::vector<Object*> platforms = FindAllWithTag(Tag::wall);
    const float y = playerController->Position().y;
    // Lifted clear, so that it does not touch the platforms while they are changed.
    playerController->object().SetY(y + 1);
    for (Object* platform : platforms) {
        // Fragile is set before the platform goes off and on, so the look must survive the return.
        platform->Get<RAT_PlatformController>().Fragile(true);
        platform->SetActive(false);
        platform->SetActive(true);
    }
    // One frame lets the animator reach the state that is read next.
    session.Step();
    EXPECT_EQ(platforms[0]->Get<Animator>().StateName(), "fragile");

    StandStill(session, 0.2f);
    EXPECT_NEAR(HeightAbove(*platforms[0]), kStandingHeight, 1e-3);
    const float landedAt = playerController->Position().y;
    session.Wait(0.5f);
    // A drop of more than 1 within half a second means that the platform gave way.
    EXPECT_LT(playerController->Position().y, landedAt - 1);
}

}  // namespace
}  // namespace zomilo
