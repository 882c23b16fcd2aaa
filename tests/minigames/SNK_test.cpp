/*
 * Steers the snake of SNK through 600 presses, with pauses of random length between them, and
 * keeps the widest gap seen in any frame.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

TEST(SNK, TheBodyHoldsTogetherThroughEveryTurn) {
    Session session;
    ASSERT_TRUE(session.Enter("SNK", 3));
    const auto pieces = FindByName("Snake")->Children();
    // A fixed seed repeats the same turns in every run.
    Generator random{3};
    float widestGap = 0;
    for (int press = 0; press < 600; ++press) {
        session.Press(random.Int(0, 2) == 0 ? Button::left : Button::right);
        for (int frame = random.Int(1, 12); frame > 0; --frame) {
            session.Step();
            // Each piece is measured against the one before it, so the loop starts at 1.
            for (size_t i = 1; i < pieces.size(); ++i) {
                widestGap = std::max(widestGap, glm::distance(pieces[i]->Position(), pieces[i - 1]->Position()));
            }
        }
    }
    // The width of a piece.
    EXPECT_LT(widestGap, 0.5f);
}

}  // namespace
}  // namespace zomilo
