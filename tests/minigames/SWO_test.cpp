/*
 * Tests SWO with containers placed by hand, moved onto the heart or the blade. The spawner of
 * arrows stays off, so what is in play comes from the tests. Two of them reuse pooled objects and
 * check that nothing from a container's earlier use affects the later one.
 */
#include <gtest/gtest.h>

#include "minigames/SWO/arrows.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

// No batches come; the tests place containers that stand still.
class SWO : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session.Enter("SWO", 0));
        Scene().Get<SWO_ArrowSpawner>().SetEnabled(false);
        // The player's object marks the heart, while the controller's own position is the blade.
        heart = playerController->object().Position();
        blade = playerController->Position();
    }

    static Object& Scene() { return *playerController->object().Parent(); }
    static Object& Container(Vec2 position) {
        return Scene().Get<SWO_MarbleSpawner>().CreateMarble(0, position)->object();
    }
    void MoveTo(Object& container, Vec2 position) {
        container.SetPosition(position);
        // Two frames let the contact take effect.
        session.Step(2);
    }

    static constexpr Vec2 kAside{3, 3};
    Session session;
    Vec2 heart{};
    Vec2 blade{};
};

TEST_F(SWO, AMarbleIsWonAtTheHeartAndLostOnTheBlade) {
    MoveTo(Container(kAside), blade);
    EXPECT_TRUE(MarblesInPlay().empty());
    EXPECT_EQ(marbleCreator->caught, 0);
    MoveTo(Container(kAside), heart);
    EXPECT_EQ(marbleCreator->caught, 1);
}

TEST_F(SWO, CuttingAnEmptiedContainerSparesTheMarbleThatItOnceCarried) {
    Object& emptied = Container(kAside);
    const std::vector<MarbleController*> marbles = MarblesInPlay();
    // Disabling the marble frees it for the next container while the first one stays active.
    DisableByTag({Tag::marble});
    Container(-kAside);
    // Makes sure that the very same marble was reused; otherwise the test would show nothing.
    ASSERT_EQ(MarblesInPlay(), marbles);

    MoveTo(emptied, blade);
    ASSERT_TRUE(session.WaitFor([&] { return !emptied.Active(); }, 1));
    EXPECT_EQ(MarblesInPlay(), marbles);
}

TEST_F(SWO, AContainerThatWasBothDeliveredAndCutSurvivesItsNextFlight) {
    Object& container = Container(kAside);
    MoveTo(container, heart);
    session.Wait(0.2f);
    MoveTo(container, blade);
    ASSERT_TRUE(session.WaitFor([&] { return !container.Active(); }, 0.4f));

    // The same address proves that the pool handed out the container that was just delivered and
    // cut.
    ASSERT_EQ(&Container(kAside), &container);
    // Anything still pending from the first flight would switch it off within this second.
    session.Wait(1);
    EXPECT_TRUE(container.Active());
}

}  // namespace
}  // namespace zomilo
