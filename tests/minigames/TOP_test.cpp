/*
 * Tests TOP by turning its floor into a grid of cells and colours, by measuring a jump, and by
 * placing a ball under or beside the top. Blocks rebuilds the grid at each look, counting columns
 * from whichever block is found first.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

// The colour of every block by its column and row.
std::map<std::pair<long, long>, Color> Blocks() {
    const std::vector<Object*> blocks = FindAllWithTag(Tag::wall);
    std::map<std::pair<long, long>, Color> cells;
    for (const Object* block : blocks) {
        // Cells are 2.25 wide and 0.75 high: a block 4.5 to the right of the first, at y -2.875,
        // is in column 2, row 2.
        const Vec2 cell = (block->Position() - Vec2{blocks[0]->X(), -4.375f}) / Vec2{2.25f, 0.75f};
        EXPECT_NEAR(cell.x, std::round(cell.x), 0.002f);
        // The insertion fails when two blocks claim one cell.
        EXPECT_TRUE(
            cells.try_emplace({std::lround(cell.x), std::lround(cell.y)}, block->Get<SpriteRenderer>().color).second);
    }
    return cells;
}

TEST(TOP, TheFloorIsAnUnbrokenCheckerboardThroughResetsAndChangesOfLevel) {
    Session session;
    ASSERT_TRUE(session.Enter("TOP", 3));
    for (int look = 0; look < 120; ++look) {
        // The level changes every seven looks, from 3 down to 0 and then back to 3.
        session.PinLevel(3 - look / 7 % 4);
        session.PlayRandomly(0.5f);
        // Probes the floor every 0.5 for holes.
        for (float x = -5; x <= 5; x += 0.5f) ASSERT_NE(OverlapPoint({x, -3.6f}), nullptr) << x;
        const auto blocks = Blocks();
        for (const auto& [cell, color] : blocks) {
            const auto& [first, firstColor] = *blocks.begin();
            // Cells whose column and row add up to the same parity as the first cell's share its
            // colour. Comparing with 0 also works for negative columns, where an odd remainder is
            // -1.
            ASSERT_EQ(color == firstColor, (cell.first + cell.second + first.first + first.second) % 2 == 0);
        }
    }
    EXPECT_GT(playerController->hits, 0);
}

TEST(TOP, AJumpClearsTheHighestStack) {
    Session session;
    ASSERT_TRUE(session.Enter("TOP", 0));
    session.Wait(0.7f);
    session.Press(Button::left);
    EXPECT_TRUE(session.WaitFor([] { return playerController->Position().y > 0.55f; }, 0.5f));
}

TEST(TOP, ABallPopsIntoAMarbleUnderTheFootAndKnocksTheTopOverFromTheSide) {
    for (const bool fromAbove : {true, false}) {
        Session session;
        ASSERT_TRUE(session.Enter("TOP", 0));
        Object& top = playerController->object();
        ASSERT_TRUE(session.WaitFor([&] {
            // Held at x 2 at every check, until the first ball appears.
            top.SetX(2);
            return FindWithTag(Tag::enemy) != nullptr;
        }));
        Object& ball = *FindWithTag(Tag::enemy);
        // Cleared, so that the count at the end covers only the marble from the ball.
        DisableByTag({Tag::marble});
        ball.SetPosition({0, 1});
        top.SetPosition(fromAbove ? Vec2{0, 1.45f} : Vec2{0.7f, 0.55f});
        session.Step(15);

        EXPECT_EQ(playerController->hit, !fromAbove);
        EXPECT_EQ(ball.Get<Collider>().Running(), !fromAbove);
        // The new marble may already have been caught within the 15 frames, so both places are
        // added up.
        EXPECT_EQ(std::ssize(MarblesInPlay()) + marbleCreator->caught, fromAbove ? 1 : 0);
    }
}

}  // namespace
}  // namespace zomilo
