/*
 * Steps an Animator on a door and a ParticleSystem on a bare stage, at 60 steps a second. The door
 * has three states, joined by triggers and by the integer "wind", and the tests read the state's
 * name, the door's position and shut, which the events count up. The times are chosen to fall on
 * whole steps: closing takes 10 and a round of rattling takes 6.
 */
#include "engine/stage.h"

namespace zomilo {
namespace {

class AnimatorTest : public testing::Test, protected Stage {
  protected:
    // Members are built in the order of declaration, so door, shut and onShut have to stand before
    // the animator that uses them.
    Object& door = Spawn();
    int shut = 0;
    // The closing event looks this up when it fires, so a test can replace it after the animator
    // is built.
    std::function<void()> onShut = [this] { ++shut; };
    Animator&
        animator =
            door
                .Add<Animator>(
                    {
                        .states =
                            {
                                {.name = "open", .tracks = {track::X(door, {{0, 1}})}},
                                {.name = "closing",
                                 .length = 1.0f / 6,
                                 .tracks = {track::X(door, {{0, 1}, {1.0f / 6, 0, Ease::in}})},
                                 .events = {{1.0f / 6, [this] { onShut(); }}}},
                                {.name = "rattling", .length = 0.1f, .loop = true, .events = {{0, [this] { ++shut; }}}},
                            },
                        .transitions =
                            {
                                {.from = "open", .to = "closing", .trigger = "close"},
                                {.from = "closing", .to = "open", .trigger = "open", .atEnd = true},
                                {.to = "rattling", .when = {{"wind", 2}}},
                            },
                    });
};

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesIt) {
    animator.SetTrigger("close");
    // Nothing leaves "open" on this trigger, so it stays set during closing and is taken at the
    // end, in step 10.
    animator.SetTrigger("open");
    Step(9);
    EXPECT_EQ(std::pair(animator.StateName(), shut), std::pair(std::string("closing"), 0));
    Step();
    EXPECT_EQ(std::pair(animator.StateName(), shut), std::pair(std::string("open"), 1));

    // Without an "open" trigger the door stays in "closing" at its last position, and the event
    // does not fire again.
    animator.SetTrigger("close");
    Step(60);
    EXPECT_EQ(std::pair(door.X(), shut), std::pair(0.0f, 2));
}

TEST_F(AnimatorTest, ALoopFiresOnceARoundAndStandsStillWithGameTime) {
    animator.SetInteger("wind", 2);
    // Rounds start every 6 steps, so 59 steps hold 10 starts, and the next would come just after.
    // The 60 steps at scale 0 add none.
    Step(59);
    Time::SetScale(0);
    Step(60);
    EXPECT_EQ(shut, 10);
}

TEST_F(AnimatorTest, AnEventMaySwitchItOffAndItComesBackInItsDefaultState) {
    // Switches off the animator's own object from within its event. After that, the default state
    // and its position are back as soon as the door is active, without a step.
    onShut = [this] { door.SetActive(false); };
    animator.Play("closing");
    Step(20);
    door.SetActive(true);
    EXPECT_EQ(std::pair(animator.StateName(), door.X()), std::pair(std::string("open"), 1.0f));
}

TEST(Particles, DrawFromTheirOwnGeneratorAndAreWrittenInTheEmittersFrame) {
    // Runs the same scene with and without particles and returns the next random number. Equal
    // results mean that the particles took nothing from the shared generator.
    const auto firstDraw = [](bool withParticles) {
        Stage stage;
        // Starts inactive so that the rate is set before the emitter first runs.
        Object& emitter = stage.Spawn({.rotation = 90, .active = false});
        auto& particles = emitter.Add<ParticleSystem>({.sprites = {Sprite{}}, .direction = 0, .worldSpace = true});
        particles.settings.rate = withParticles ? 30 : 0;
        emitter.SetActive(true);
        stage.Step(31);
        // 31 steps at 30 a second make 15.5, so 15 whole particles. Their velocity is (1, 0)
        // although the emitter is turned by 90 degrees, because it is given in the emitter's
        // frame.
        EXPECT_EQ(particles.Count(), withParticles ? 15 : 0);
        particles.ForEachParticle([](Particle& particle) { EXPECT_EQ(particle.velocity, Vec2(1, 0)); });
        return Random(0, 1);
    };
    EXPECT_EQ(firstDraw(true), firstDraw(false));
}

}  // namespace
}  // namespace zomilo
