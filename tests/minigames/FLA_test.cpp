/*
 * Walks the flamingo and checks where its body and feet end up, then places a shell under or
 * beside a foot to see when it hurts. The feet are told apart by height: the lowest is the one
 * standing.
 */
#include <gtest/gtest.h>

#include "minigames/FLA/player.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

std::vector<Vec2> FeetFromLowToHigh() {
    std::vector<Vec2> feet;
    for (const Object* foot : FindAllWithTag(Tag::player)) feet.push_back(foot->Position());
    std::ranges::sort(feet, {}, [](Vec2 foot) { return foot.y; });
    return feet;
}

// Runs on a beach without shells.
void Walk(Session& session, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Shells are removed before every step, as a new one may come at any time.
        DisableByTag({Tag::enemy});
        session.Step();
    }
}

TEST(FLA, AStepOfAnyLengthEndsUprightOverTheOtherFoot) {
    Session session;
    // A tap, a stride, and a stretch that is held until it comes down by itself.
    for (const int held : {1, 12, 30}) {
        SCOPED_TRACE(held);
        ASSERT_TRUE(session.Enter("FLA", 0));
        // The feet take turns, so the first step ends over the right knee and the second over the
        // left.
        for (const float knee : {FLA_PlayerController::kRightKneeX, FLA_PlayerController::kLeftKneeX}) {
            // This is where drifting alone, at 3 units a second to the right, would carry the
            // body. The step has to leave it at least half a unit left of that.
            const float drifted = playerController->Position().x + 3 * float(held + 30) * Time::kStep;
            session.Hold(Button::left);
            Walk(session, held);
            session.Release(Button::left);
            Walk(session, 30);

            const Vec2 body = playerController->Position();
            const std::vector<Vec2> feet = FeetFromLowToHigh();
            EXPECT_LT(body.x, drifted - 0.5f);
            EXPECT_NEAR(feet[0].x, body.x + knee + FLA_Leg::kFootOffset.x, 0.001f);
            EXPECT_NEAR(feet[0].y, -3, 0.001f);
            // The other foot is drawn up, well above the ground at -3.
            EXPECT_GT(feet[1].y, -1);
        }
        EXPECT_EQ(playerController->hits, 0);
    }
}

TEST(FLA, AShellHurtsOnlyAFootThatComesDownOrHops) {
    Session session;
    ASSERT_TRUE(session.Enter("FLA", 0));
    ASSERT_TRUE(session.WaitFor([] { return FindWithTag(Tag::enemy) != nullptr; }, 60));
    Object& shell = *FindWithTag(Tag::enemy);
    auto& player = static_cast<FLA_PlayerController&>(*playerController);
    // The reset brings back the starting pose, so the shell can be placed relative to a foot at
    // rest.
    player.ResetPlayer();

    shell.SetX(FeetFromLowToHigh()[0].x);
    session.Step(3);
    EXPECT_FALSE(player.hit);

    // The shell lies 0.6 to the right of the standing foot for one button and 1.2 to its left for
    // the other, where the foot comes down.
    for (const auto& [button, offset] : {std::pair(Button::right, 0.6f), std::pair(Button::left, -1.2f)}) {
        player.ResetPlayer();
        shell.SetX(FeetFromLowToHigh()[0].x + offset);
        session.Press(button);
        session.Press(button);
        session.Step(15);
        EXPECT_TRUE(player.hit) << offset;
    }
}

}  // namespace
}  // namespace zomilo
