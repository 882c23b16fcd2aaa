/*
 * Lets the meadow scroll through changing levels and measures the honeycomb of flowers and plants
 * after each stretch, along with the marbles lying on it.
 */
#include <gtest/gtest.h>

#include <map>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

void GatherCells(const Object& object, std::vector<const Object*>& cells) {
    if (object.Active() && (object.name == "Flower" || object.name == "Plant")) cells.push_back(&object);
    for (const auto& child : object.Children()) GatherCells(*child, cells);
}

// The pool of flowers has one to spare, and the next row is told from the exact place of the last cell.
TEST(BEE, TheMeadowStaysAWholeHoneycombWithMarblesOnItsFlowers) {
    Session session;
    ASSERT_TRUE(session.Enter("BEE", 0));
    // The player is switched off so that no hit interrupts the scrolling.
    playerController->object().SetActive(false);
    int marbles = 0;
    for (const int level : {0, 3, 1, 2, 0, 3}) {
        session.PinLevel(level);
        session.Wait(4);
        std::vector<const Object*> cells;
        GatherCells(*playerController->object().Parent(), cells);

        // Rows are keyed by their exact height, so a cell slightly out of line would count as a
        // row of its own and fail the spacing below.
        std::map<float, int> rows;
        for (const Object* cell : cells) ++rows[cell->Y()];
        ASSERT_GE(rows.size(), 9u);
        for (auto row = rows.begin(), next = std::next(row); next != rows.end(); row = next++) {
            EXPECT_NEAR(next->first - row->first, 1.0625f, 0.001f);
            // Rows of 6 and 7 cells alternate, so two neighbours make 13.
            EXPECT_EQ(next->second + row->second, 13);
        }
        for (const MarbleController* marble : MarblesInPlay()) {
            const Vec2 at = marble->object().Position();
            const auto carries = [at](const Object* cell) {
                return cell->tag != Tag::enemy && glm::distance(cell->Position(), at) < 0.1f;
            };
            // Marbles below -4.5 are exempt, as their flower may already be gone.
            EXPECT_TRUE(at.y < -4.5f || std::ranges::any_of(cells, carries));
            ++marbles;
        }
    }
    // The loop over marbles passes when there are none, so this shows that some were checked.
    EXPECT_GT(marbles, 0);
}

}  // namespace
}  // namespace zomilo
