/*
 * Follows marbles from the pool to the player's counters. The fixture stands a circular player at
 * the origin, and tests take marbles from the creator, place them and step the game, then check
 * counts, sounds, movement and the pool. A marble is in use while its object is active, and being
 * caught or drifting out makes it inactive again.
 */
#include <set>

#include "run_fixture.h"
#include "runs/marble_creator.h"

namespace zomilo {
namespace {

using Direction = MarbleController::Direction;

// The main menu is a stage on which nothing else takes or catches marbles.
class Marbles : public RunFixture {
  protected:
    void SetUp() override {
        RunFixture::SetUp();
        globalControl->mode = Mode::normal;
        globalControl->marbles = 0;
        Scenes::Get().ActiveRoot().Spawn({.tag = Tag::player}).Add<Collider>({.shape = Circle{0.5f}});
    }

    static MarbleController& Place(Vec2 position) {
        MarbleController& marble = marbleCreator->GetMarble();
        // Positioned before it is activated, so that it cannot touch anything at the place where
        // it was last used.
        marble.object().SetPosition(position);
        marble.object().SetActive(true);
        return marble;
    }
    void Catch() {
        const MarbleController& marble = Place({0, 0});
        session.Step();
        ASSERT_FALSE(marble.object().Active());
    }
};

TEST_F(Marbles, APickupCountsWhereTheModeKeepsIt) {
    struct Case {
        Mode mode;
        std::pair<int, int> before, after;
        bool award;
    };
    // Normal runs add to the first counter and survival to the second, while endless fills the
    // first up to 1000 and then overflows into the second: {1000, 0} becomes {1000, 1}. The second
    // stops at 999.
    const Case cases[] = {
        {Mode::normal, {997, 0}, {998, 0}, false},      {Mode::endless, {998, 0}, {999, 0}, true},
        {Mode::normal, {999, 0}, {1000, 0}, true},      {Mode::endless, {1000, 0}, {1000, 1}, true},
        {Mode::normal, {1000, 999}, {1000, 999}, true}, {Mode::survival, {5, 0}, {5, 1}, false},
        {Mode::survival, {5, 998}, {5, 999}, true},     {Mode::survival, {5, 999}, {5, 999}, true},
    };
    globalControl->temporalGameLevel.emplace();
    for (const Case& pickup : cases) {
        SCOPED_TRACE(&pickup - cases);
        globalControl->mode = pickup.mode;
        // Cleared for each case, so that an award from an earlier one is not mistaken for a new
        // one.
        globalControl->_555 = false;
        std::tie(globalControl->marbles, globalControl->alternateMarbles) = pickup.before;
        Catch();
        EXPECT_EQ(std::pair(globalControl->marbles, globalControl->alternateMarbles), pickup.after);
        EXPECT_EQ(globalControl->_555, pickup.award);
    }
}

TEST_F(Marbles, AClosingCurtainWithholdsTheExperienceAndLeavingWithholdsEverything) {
    Catch();
    sceneChangeController->ManualTransitionIn(CurtainType::title);
    Catch();
    pauseController->exiting = true;
    Catch();
    // Three catches: the first gives a marble and experience, the second only a marble, the third
    // neither. That makes 2 marbles and 1 experience.
    EXPECT_EQ(globalControl->marbles, 2);
    EXPECT_EQ(globalControl->gameLevel.GetXp(), 1);
}

TEST_F(Marbles, ThePickupSoundClimbsTwentyStepsAndStartsOver) {
    for (int pickup = 0; pickup < 22; ++pickup) {
        Catch();
        ASSERT_EQ(Playing("runs/marble").size(), 1u);
        EXPECT_NEAR(Playing("runs/marble")[0].pitch, 1 + 0.05f * float(pickup % 20), 1e-4);
        // Long enough for the sound to end, so that the next round finds just one, but short
        // enough not to break the climb.
        session.Wait(0.4f);
    }
}

TEST_F(Marbles, OneInElevenIsGoldenOnceTheStoryAllowsIt) {
    const auto goldenAmong = [](int marbles) {
        int golden = 0;
        while (marbles--) golden += marbleCreator->GetMarble().golden;
        return golden;
    };
    EXPECT_EQ(goldenAmong(1000), 0);
    globalControl->golden = true;
    // One in eleven of 11000 is 1000, and the tolerance of 100 is over three standard deviations,
    // so chance alone hardly ever fails this.
    EXPECT_NEAR(goldenAmong(11000), 1000, 100);

    Place({0, 0}).golden = true;
    session.Step(3);
    // A golden marble counts in both totals, as an ordinary one and as a golden one.
    EXPECT_EQ(globalControl->marbles, 1);
    EXPECT_EQ(globalControl->goldenMarbles, 1);
    EXPECT_EQ(Playing("runs/marble-golden").size(), 1u);
}

TEST_F(Marbles, DriftAlongTheirOwnAxesUntilTheyLeave) {
    MarbleController& marble = Place({-7, 2});
    marble.object().SetRotation(90);
    marble.direction = Direction::downLeft;
    marble.speed = 2;
    marble.maxOut = 8;
    marble.relocateShadow.direction = RelocateShadow::Direction::down;

    session.Wait(1);
    // Down-left turned by 90 degrees points down-right, and the speed holds per axis: one second
    // at 2 leads from (-7, 2) to (-5, 0).
    EXPECT_LT(glm::distance(marble.object().Position(), Vec2{-5, 0}), 1e-3f);
    EXPECT_EQ(marble.shadow.object().Position(), marble.object().Position() + Vec2(0, -1.0f / 16));
    // From y = 0 the marble needs 4 seconds at speed 2 to pass -8, well before x would reach 8.
    EXPECT_NEAR(SecondsUntil([&] { return !marble.object().Active(); }), 4, 2 * Time::kStep);
}

TEST_F(Marbles, ThePoolGrowsAndGetsEveryMarbleBackFromAScene) {
    Object& carrier = Scenes::Get().ActiveRoot().Spawn({.scale = {-2, 2}});
    std::set<MarbleController*> inFlight;
    for (int i = 0; i < 16; ++i) inFlight.insert(&Place({3, 3}));
    EXPECT_EQ(inFlight.size(), 16u);
    // The marble now hangs under an object of the scene that is about to go. It must be taken back
    // with its scale restored, not destroyed along with its parent.
    marbleCreator->marbles[0]->object().SetParent(carrier);
    marbleCreator->marbles[0]->object().SetScale(3);

    sceneChangeController->LoadAndChangeScene("MMU", CurtainType::title);
    SecondsUntil(CurtainOpen);
    ASSERT_EQ(marbleCreator->marbles.size(), 16u);
    for (const MarbleController* marble : marbleCreator->marbles) {
        ASSERT_TRUE(marble);
        EXPECT_FALSE(marble->object().Active());
        EXPECT_EQ(marble->object().Scale(), Vec2(1, 1));
    }
    EXPECT_EQ(session.Errors(), 0);
}

TEST_F(Marbles, OneThatWasDestroyedIsReplaced) {
    Place({3, 3}).object().Destroy();
    session.Step();
    marbleCreator->ResetMarbles();
    // The reset reports the lost marble as one error. The next use then fills its slot again, with
    // the pool back at 15.
    EXPECT_EQ(session.Errors(), 1);

    Catch();
    EXPECT_EQ(marbleCreator->marbles.size(), 15u);
    EXPECT_TRUE(marbleCreator->marbles[0]);
}

}  // namespace
}  // namespace zomilo
