/*
 * Assembles the underwater scene. BuildSQD adds the difficulty first, because the reef, the
 * urchins, the marbles and the squid all refer to it. The plankton and the fish come before the
 * squid, which shifts both layers against its own movement. The two callbacks at the end keep the
 * running scene in step: one hands the numbers of a level to timers, streams and marbles, and the
 * other restores the squid and clears the water.
 */
#include "minigames/SQD/marbles.h"
#include "minigames/SQD/player.h"
#include "minigames/SQD/urchins.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/SQD/art"};
const Sound kSting{"minigames/SQD/sting"};

// What drifts by in the water.
ParticleSystem& MakeDrift(Object& scene, std::string_view symbol, float speed, float rate, uint8_t alpha, float z) {
    return AddStream(scene, {.sprites = {kArt[symbol]},
                             .heading = 180,
                             .rate = rate,
                             .speed = speed,
                             .color = kWhite.WithAlpha(alpha),
                             .z = z});
}

void AddSeaBed(Object& scene, const SQD_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    // The reef passes at half the scroll speed: 1.5 gives 0.75 units a second to the left.
    const Velocity passing = Along({-0.5f, 0}, difficulty.scrollSpeed);
    scene.Spawn({.name = "Reef", .z = 20})
        .Add<ScrollingLayer>({.sprite = kArt["reef"], .axes = ScrollingLayer::alongX, .velocity = passing});
}

SQD_UrchinController& MakeUrchin(Object& parent, const SQD_Difficulty& difficulty) {
    Object& urchin = parent.Spawn({.name = "Urchin", .tag = Tag::enemy});
    urchin.Add<Collider>({.shape = Circle{0.48f}});
    // The picture is a child of its own, so that swaying and squashing it leaves the collider's
    // circle as it is.
    SpawnSprite(urchin, {.sprite = kArt["urchin"], .shadow = DropShadow{}})
        .object()
        .Add<IdleMotion>({.period = 1.4f, .sway = 14, .squash = 0.04f});
    return urchin.Add<SQD_UrchinController>(
        {.velocity = Along({-1, 0}, difficulty.urchin_speed), .bounds = {.left = -5}});
}

// A stroke gathers, thrusts and glides for as long as the button is held; then the squid opens out again.
Animator::Def SwimAnimation(Object& figure, SkinLayer& look) {
    // Sinking sets the scale back to normal. A reset can cut the "dead" state short in the middle
    // of its bounce, and the figure would otherwise stay squashed.
    const Track upright = track::Scale(figure, {{0, {1, 1}}});
    // The six frames of "swim" take 6 * 0.033 = 0.198 seconds, which just fits its length. It
    // names no next state, so the last frame stays for as long as the button is held. The release
    // waits for the end of the stroke, so that a short tap still shows the whole of it. A stroke
    // cannot start while "dead" is set.
    return {
        .states =
            {
                {.name = "sink", .tracks = {upright}, .events = look.FrameEvents({0}, 0)},
                {.name = "swim", .length = 0.2f, .events = look.FrameEvents({1, 2, 3, 4, 4, 5}, 0.033f)},
                {.name = "release", .length = 0.2f, .next = "sink", .events = look.FrameEvents({6, 7}, 0.1f)},
                {.name = "dead",
                 .length = 0.6f,
                 .tracks = {track::Scale(figure, {{0, {1.35f, 0.7f}}, {0.6f, {1, 1}, Ease::outElastic}})}},
            },
        .transitions =
            {
                {.to = "dead", .when = {{"dead", true}}},
                {.from = "dead", .to = "sink", .when = {{"dead", false}}},
                {.to = "swim", .trigger = "swim", .when = {{"dead", false}}},
                {.from = "swim", .to = "release", .trigger = "release", .atEnd = true},
            },
    };
}

Object& MakeWake(Object& squid) {
    Object& wake = squid.Spawn({.name = "Bubbles", .position = {0, -0.6f}, .z = 0.5f});
    // In world space the bubbles stay where they were let go and mark the path of the squid. They
    // leave towards the left, with the current, and the negative gravity lifts them.
    wake.Add<ParticleSystem>({
        .sprites = {kArt["bubble"]},
        .rate = 9,
        .area = {0.5f, 0.2f},
        .direction = {160, 220},
        .speed = {0.8f, 1.8f},
        .lifetime = {0.6f, 1.1f},
        .size = {0.4f, 1},
        .colorOverLife = FadeOutFrom(0.5f),
        .gravity = -0.2f,
        .worldSpace = true,
    });
    return wake;
}

SQD_PlayerController& MakeSquid(const Minigame& game, const SQD_Difficulty& difficulty, Object& near, Object& far) {
    Object& squid = game.scene.Spawn({.name = "Squid", .tag = Tag::player, .position = SQD_PlayerController::kStart});
    // The figure is separate from the body, so that leaning and the bounce after a hit do not
    // change the shape that collides.
    Object& figure = squid.Spawn({.name = "Figure", .z = -0.5f});
    SkinLayer& look = figure.Add<SkinLayer>({.symbol = "squid", .frames = 8, .hitSymbol = "squid-hit"});
    figure.Add<Lean>(5.0f, 20.0f);

    return squid.Add<SQD_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        // A stroke rises 1.8 units.
        .rb = squid.Add<Body>({.gravityScale = 4.5f, .freezeRotation = true}),
        .coll = squid.Add<Collider>({.shape = Capsule{0.8f, 1.05f}, .offset = {0, 0.05f}}),
        .look = look,
        .animator = figure.Add<Animator>(SwimAnimation(figure, look)),
        .bubbles = MakeWake(squid),
        .bubblesHit = MakeHitParticles(squid, Burst({kArt["ink"], kArt["bubble"]}, 22, {2, 6}, {0.6f, 1.2f})),
        .bgParticles_1 = near,
        .bgParticles_2 = far,
    });
}

}  // namespace

void BuildSQD(Object& scene) {
    auto& difficulty = scene.Add<SQD_Difficulty>(kSQD_Levels);
    const Minigame game = AddMinigame(scene, difficulty, {.code = "SQD", .background = {0, 90, 191}, .sting = kSting});

    AddSeaBed(scene, difficulty);
    // The near layer is faster, denser and less transparent than the fish further off. Both speeds
    // match what the callback below sets for a scroll speed of 1.5: 1.5 for the plankton and 1.5 /
    // 3 = 0.5 for the fish.
    ParticleSystem& plankton = MakeDrift(scene, "plankton", 1.5f, 5, 130, 10);
    ParticleSystem& fish = MakeDrift(scene, "fish", 0.5f, 0.45f, 70, 30);

    auto& player = MakeSquid(game, difficulty, plankton.object(), fish.object());
    auto& marbles = scene.Add<SQD_Controller>(difficulty);
    auto& urchins = scene.Add<SQD_UrchinSpawner>(
        difficulty, Pool<SQD_UrchinController>(scene, SQD_UrchinSpawner::pooledAmount, MakeUrchin, difficulty));
    game.controller.HoldUntilLoaded(plankton.object(), fish.object(), marbles, urchins);

    difficulty.pushes = [&] {
        marbles.SetDifficultyParas();
        urchins.SetDifficultyParas();
        plankton.settings.speed = difficulty.scrollSpeed;
        fish.settings.speed = difficulty.scrollSpeed / 3;
        // The timers affect marbles still to come; this is for those already on their way.
        SetMarblesSpeed(difficulty.marble_speed);
    };
    // Captures references to objects that were added to the scene. The local `game` must stay out
    // of it, as it ends with this function.
    game.reset.steps = [&] {
        player.ResetPlayer();
        // The next urchins come without waiting out what was left of the interval. The marbles'
        // timer is not touched and runs on from where it was.
        urchins.timer.MakeDue();
        DisableByTag({Tag::enemy, Tag::marble});
    };
}

}  // namespace zomilo
