/*
 * Tests the penguin's jumps and its run over the floor on maps laid by the fixture. Lay enters the
 * level and swaps the generated course for the given map, after which the tests steer with buttons
 * and measure with Rise and Grounded.
 */
#include <gtest/gtest.h>

#include "minigames/PNG/ice.h"
#include "minigames/PNG/player.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

// The penguin on a course of the test's own, which joins the first floor.
class PNG : public testing::Test {
  protected:
    // The order matters: the generated walls, props and marbles go first, then the initial batch
    // lays the first floor, and only then can the map join it.
    void Lay(int level, const PNG_Map& map) {
        ASSERT_TRUE(session.Enter("PNG", level));
        auto& ice = *Penguin().Parent()->FindInChildren<PNG_IceSpawner>();
        DisableByTag({Tag::wall, Tag::prop, Tag::marble});
        ice.CreateInitialBatch();
        ice.CreateMap(map);
    }

    static Object& Penguin() { return playerController->object(); }
    static bool Grounded() { return Penguin().Get<PNG_PlayerController>().grounded; }

    // How far it rises in the next half second.
    float Rise() {
        // The result is the peak over the start, so it is 0 for a penguin that only falls. The
        // call itself lets 30 frames pass.
        const float start = Penguin().Y();
        float top = start;
        for (int frame = 0; frame < 30; ++frame) {
            session.Step();
            top = std::max(top, Penguin().Y());
        }
        return top - start;
    }

    Session session;
};

constexpr PNG_Map kFlat{"..........", "..........", "..........", "..........", "..........",
                        "..........", "..........", "..........", "oooooooooo"};

TEST_F(PNG, AJumpTakesTheHighestStepEvenWhileTheWallPushes) {
    Lay(3, {"......", "......", "......", "......", "......", ".ooooo", ".ooooo", ".ooooo", "oooooo"});
    // Waits until the wall has pushed the penguin back to the left.
    ASSERT_TRUE(session.WaitFor([] { return Penguin().X() < -2.8f; }, 2));
    session.Hold(Button::right);
    EXPECT_GT(Rise(), 2.5f);
    ASSERT_TRUE(session.WaitFor(Grounded, 0.2f));
    // The step is three rows high, and 2.25 over the start makes 0.75 a row.
    EXPECT_NEAR(Penguin().Y(), PNG_PlayerController::kStart.y + 2.25f, 0.05f);
    EXPECT_EQ(playerController->hits, 0);
}

TEST_F(PNG, TheSeamsOfTheFloorNeitherCarryNorTripIt) {
    Lay(3, kFlat);
    session.Wait(0.6f);
    EXPECT_NEAR(Penguin().X(), PNG_PlayerController::kStart.x, 0.05f);

    Penguin().SetX(3.5f);
    session.Hold(Button::left);
    // Measuring the rise also gives it the half second to run from 3.5 past the middle.
    EXPECT_LT(Rise(), 0.05f);
    EXPECT_LT(Penguin().X(), 0);
    EXPECT_TRUE(Grounded());
}

TEST_F(PNG, OnlyAPressJustBeforeTheLandingJumpsAgain) {
    for (const auto& [height, jumps] : {std::pair{0.4f, true}, {2.0f, false}}) {
        Lay(0, kFlat);
        session.Press(Button::right);
        ASSERT_TRUE(session.WaitFor([height] {
            // Heights are passed on the way up too, so only a falling penguin counts.
            return Penguin().Get<Body>().velocity.y < 0 && Penguin().Y() < PNG_PlayerController::kStart.y + height;
        }));
        session.Hold(Button::right);
        ASSERT_TRUE(session.WaitFor(Grounded, 1));
        EXPECT_EQ(Rise() > 2, jumps) << height;
        // Let go, so that the next round starts with a fresh press.
        session.Release(Button::right);
    }
}

}  // namespace
}  // namespace zomilo
