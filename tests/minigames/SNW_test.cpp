/*
 * Checks in SNW that steering shifts the slope and its rocks under a player who stays at x 0, and
 * that gates appear only when their spawner is enabled.
 */
#include <gtest/gtest.h>

#include "minigames/SNW/pennants.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(SNW, SteeringMovesTheSlopeWhichStopsAtOnceOnLettingGoButRunsOutOnBoth) {
    for (const bool both : {false, true}) {
        Session session;
        ASSERT_TRUE(session.Enter("SNW", 0));
        ASSERT_TRUE(session.WaitFor([] { return FindWithTag(Tag::enemy); }, 2));
        const Object& rock = *FindWithTag(Tag::enemy);
        const float start = rock.X();
        session.Hold(Button::left);
        session.Wait(0.3f);
        const float turned = rock.X();
        EXPECT_GT(turned, start + 2);
        EXPECT_EQ(playerController->Position().x, 0);

        // With both false, this lets go of the left button; otherwise it adds the right one to it.
        session.Hold(both ? Button::right : Button::left, both);
        session.Wait(0.3f);
        // Letting go stops the rock at once, while holding both lets it run on by about 1.
        EXPECT_NEAR(rock.X() - turned, both ? 1 : 0, 0.15f);
    }
}

TEST(SNW, PennantsComeOnlyOnceTheirSpawnerIsSwitchedOnAndEachGateMarksAMarble) {
    Session session;
    ASSERT_TRUE(session.Enter("SNW", 0));
    // Without the collider, no rock can end the long wait with a hit.
    playerController->object().FindInChildren<Collider>()->SetEnabled(false);
    EXPECT_FALSE(session.WaitFor([] { return FindWithTag(Tag::prop); }, 4));

    playerController->object().Parent()->Get<SNW_PennantSpawner>().SetEnabled(true);
    for (int gate = 0; gate < 10; ++gate) {
        ASSERT_TRUE(session.WaitFor([] { return FindWithTag(Tag::prop); }, 3));
        const float x = FindWithTag(Tag::prop)->X();
        // A marble belongs 2.5 to either side: for a pennant at 1, either -1.5 or 3.5 fits.
        const auto marked = [&](const Object* marble) { return std::abs(std::abs(marble->X() - x) - 2.5f) < 0.001f; };
        EXPECT_TRUE(std::ranges::any_of(FindAllWithTag(Tag::marble), marked));
        // Removed, so that the next wait finds a new gate.
        DisableByTag({Tag::prop});
    }
}

}  // namespace
}  // namespace zomilo
