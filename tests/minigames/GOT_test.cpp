/*
 * Drives the GOT minigame through a Session, which enters the scene and steps its frames, while
 * the tests read and overwrite the goat and the rocks through the global playerController and the
 * tags. Two tests move the goat by hand to force a hit or to keep it out of play. The third
 * gathers a hundred rock positions and judges them afterwards as one sequence.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

// The rocks that have come in at the top in this frame.
std::vector<Object*> NewRocks() {
    // A rock counts as new only while its Y is exactly 5, so callers look again after every single
    // step.
    std::vector<Object*> rocks = FindAllWithTag(Tag::wall);
    std::erase_if(rocks, [](const Object* rock) { return rock->Y() != 5; });
    return rocks;
}

TEST(GOT, TheFirstPushSetsTheGoatsGravityAndALaterOneBringsARockAtOnce) {
    Session session;
    ASSERT_TRUE(session.Enter("GOT", 3));
    const Body& goat = playerController->object().Get<Body>();
    // The goat is held by reference, so the same name shows the new gravity after the level is
    // pinned to 0.
    EXPECT_EQ(goat.settings.gravityScale, 5);

    session.Step(5);
    session.PinLevel(0);
    EXPECT_TRUE(session.WaitFor([] { return !NewRocks().empty(); }, 0.05f));
    EXPECT_EQ(goat.settings.gravityScale, 4);
}

TEST(GOT, AfterAResetTheGoatLeapsFromTheFirstRockWhichCrumbles) {
    Session session;
    for (int level = 0; level <= kMaxLevel; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(session.Enter("GOT", level));
        // Far below the field, the goat is hit in the very next step.
        playerController->object().SetY(-9);
        session.Step();
        ASSERT_TRUE(playerController->hit);
        ASSERT_TRUE(session.WaitFor([] { return !playerController->hit; }, 2));

        // The minimum comes back as a copied pointer, so it outlives the temporary list.
        const Object& lowest = *std::ranges::min(FindAllWithTag(Tag::wall), {}, &Object::Y);
        const Body& goat = playerController->object().Get<Body>();
        ASSERT_TRUE(session.WaitFor([&] { return goat.velocity.y > 15; }, 0.4f));
        EXPECT_FALSE(lowest.Get<Collider>().Enabled());
    }
}

TEST(GOT, RocksAvoidTheLastTwoColumnsAndEveryFifthAtLeastBringsAMarble) {
    Session session;
    ASSERT_TRUE(session.Enter("GOT", 2));
    std::vector<float> columns;
    int withoutMarble = 0;
    while (columns.size() < 100) {
        // Held beside the field, it neither falls nor lands.
        playerController->object().SetPosition({7, 0});
        playerController->object().Get<Body>().Halt();
        session.Step();
        for (const Object* rock : NewRocks()) {
            columns.push_back(rock->X());
            const auto justPlaced = [](const Object* marble) { return marble->Y() > 5.8f; };
            // Counts rocks in a row without a marble: four give 4 and pass, a fifth would give 5
            // and fail.
            withoutMarble = std::ranges::any_of(FindAllWithTag(Tag::marble), justPlaced) ? 0 : withoutMarble + 1;
            ASSERT_LE(withoutMarble, 4);
        }
    }
    // Starts at 2 because each column is compared with the two before it.
    for (size_t i = 2; i < columns.size(); ++i) {
        EXPECT_NE(columns[i], columns[i - 1]);
        EXPECT_NE(columns[i], columns[i - 2]);
        EXPECT_LT(std::abs(columns[i] - columns[i - 1]), 6);
    }
}

}  // namespace
}  // namespace zomilo
