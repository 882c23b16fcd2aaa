/*
 * Checks where pennants are placed, how a ball scores, how far the player's bodies may be shoved
 * and how the test ball moves. The first test calls the placing function directly; the others put
 * objects in place in a live session.
 */
#include <gtest/gtest.h>

#include "minigames/CBL/spawner.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(CBL, PennantsStepOffTheBallsWay) {
    struct Case {
        float drawn, ball, stands;
    };
    // The same draw depends on the ball: 1.5 stays when the ball is at 0 but moves out to 3.3 when
    // it is at 1.
    for (const auto [drawn, ball, stands] :
         {Case{0.5f, 0, -0.5f}, {1.5f, 0, 1.5f}, {1, 0, 2}, {1.5f, 1, 3.3f}, {-1.5f, -2, -3.3f}, {-2.2f, 2, -3.3f}}) {
        EXPECT_EQ(CBL_FieldObjectsSpawner::EnsurePennantIsNotOnBallsWay(drawn, ball), stands) << drawn << " " << ball;
    }
}

TEST(CBL, OnlyABallDrivenUpIntoTheGoalReleasesMarbles) {
    Session session;
    ASSERT_TRUE(session.Enter("CBL", 0));
    ASSERT_TRUE(session.WaitFor([] { return FindWithTag(Tag::ball); }, 3));
    Object& ball = *FindWithTag(Tag::ball);
    ball.SetX(0);
    const auto onAnEmptyField = [&](const auto& condition) {
        return session.WaitFor(
            [&] {
                // The field is cleared before every check, as new objects keep coming. Only the
                // chosen ball can then touch a player or score.
                DisableByTag({Tag::enemy});
                for (Object* other : FindAllWithTag(Tag::ball)) other->SetActive(other == &ball);
                return condition();
            },
            3);
    };
    ASSERT_TRUE(onAnEmptyField([&] { return ball.Y() < 0; }));
    // Coming down releases nothing; the marbles appear once the ball has gone into the goal and is
    // inactive.
    EXPECT_TRUE(MarblesInPlay().empty());
    ASSERT_TRUE(onAnEmptyField([&] { return !ball.Active(); }));
    EXPECT_EQ(MarblesInPlay().size(), 5u);
    EXPECT_TRUE(onAnEmptyField([] { return marbleCreator->caught == 1; }));
}

TEST(CBL, AShovedBodyIsPutBackOnTheLineUnlessItWentTooFar) {
    Session session;
    ASSERT_TRUE(session.Enter("CBL", 0));
    Object& body = *FindWithTag(Tag::player);
    body.SetY(-3.9f);
    session.Step();
    // A shove of 0.775 is undone within a step, while one of 1.075 below is a hit.
    EXPECT_EQ(body.Y(), -3.125f);
    EXPECT_FALSE(playerController->hit);
    body.SetY(-4.2f);
    session.Step();
    EXPECT_TRUE(playerController->hit);
}

TEST(CBL, TheTestBallRollsDownAgainAndAgain) {
    Session session;
    ASSERT_TRUE(session.Enter("CBL", 0));
    Object& scene = Scenes::Get().ActiveRoot();
    Object& ball = scene.Spawn({});
    // Without gravity, the component alone moves the ball: 4 units down in the second after its
    // start at height 5.
    ball.Add<CBL_BallTest>(scene.Get<CBL_Difficulty>(), ball.Add<Body>({.gravityScale = 0}));
    ASSERT_TRUE(session.WaitFor([&] { return ball.Position() == Vec2(-3, 5); }, 2));
    session.Wait(1);
    EXPECT_NEAR(ball.Y(), 1, 0.01f);
}

}  // namespace
}  // namespace zomilo
