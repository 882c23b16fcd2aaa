#include <gtest/gtest.h>

#include "minigames/FRO/lilypads.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

bool OnAPad() {
    return std::ranges::any_of(FindAllWithTag(Tag::prop), [](const Object* pad) {
        return glm::distance(pad->Position(), playerController->Position()) < 0.001f;
    });
}

TEST(FRO, HopsGoToTheNextPadAboveAndNeverOutOfTheRiver) {
    Session session;
    ASSERT_TRUE(session.Enter("FRO", 0));
    const float side = FRO_LilypadSpawner::kSideLane;
    // The second press is refused. The third must not take the other pad of the pair for one above.
    const std::pair<Button, float> hops[] = {
        {Button::left, -side}, {Button::left, -side}, {Button::right, 0}, {Button::right, side}, {Button::left, 0},
    };
    for (const auto& [button, lane] : hops) {
        session.Wait(0.6f);
        session.Hold(button);
        for (int frame = 0; frame < 20; ++frame) {
            DisableByTag({Tag::enemy});
            session.Step();
        }
        session.Release(button);
        EXPECT_EQ(playerController->Position().x, lane);
        EXPECT_TRUE(OnAPad());
    }
    EXPECT_EQ(playerController->hits, 0);
}

}  // namespace
}  // namespace zomilo
