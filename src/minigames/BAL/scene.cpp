/*
 * Builds the desert where a steered ball bounces while the land goes by to the right. BuildBAL
 * adds the difficulty component first, because scenery and spawners are built with it, and the
 * ball before the two spawners, which are given it. Strips, rocks, bushes and cactuses get their
 * velocity from Scrolling, the slower the further back they lie. A change of level reaches
 * spawners, sand and marbles through difficulty.pushes, and game.reset.steps sets up another try.
 */
#include "minigames/BAL/cactuses.h"
#include "minigames/BAL/ground.h"
#include "minigames/BAL/marbles.h"
#include "minigames/BAL/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/BAL/art"};
const Sound kSting{"minigames/BAL/sting"};

constexpr Layers kGroundLayer = Layer(1);
constexpr float kGroundHeight = -3.5f;
// With these the ball comes back to the height of its start every 1.4 seconds.
constexpr float kGravityScale = 2.3f;
// The ball starts at 2.5 and touches down with its middle at -3, the ground's -3.5 plus its
// radius, so it drops 5.5. At a gravity of 9.81 this speed carries it 15.65² / (2 · 2.3 · 9.81) =
// 5.4 up again, so a change to one of these numbers needs a change to the others.
constexpr float kReboundSpeed = 15.65f;

// What the scroll speed is divided by.
constexpr float kRockDistance = 5;
constexpr float kFarDuneDistance = 3;
constexpr float kNearDuneDistance = 1.8f;

// Goes right, at the scroll speed divided by the distance: the far dunes, at 3, move one unit
// while the ground moves three.
Velocity Scrolling(const BAL_Difficulty& difficulty, float distance = 1) {
    return Along({1 / distance, 0}, difficulty.scrollSpeed);
}

Object& AddStrip(Object& scene, std::string_view symbol, Velocity velocity, float z) {
    Object& strip = scene.Spawn({.name = "Strip", .z = z});
    strip.Add<ScrollingLayer>(
        {.sprite = kArt[symbol], .axes = ScrollingLayer::alongX, .velocity = std::move(velocity)});
    return strip;
}

using BAL_RockController = Wanderer;
using BAL_BushController = Wanderer;

// It leaves on the right and comes back there, mirrored so that it passes for another.
Wanderer::Def Returning(Velocity velocity, Range x, Range y) {
    // Both ranges are captured by value, as the lambda outlives this call.
    const auto comeBack = [x, y](Object& scenery) {
        scenery.SetPosition({Random(x), Random(y)});
        // Only the sign changes, so a bush of scale 0.6 goes to -0.6 and keeps its size, and the
        // next return turns it back.
        scenery.SetScaleX(-scenery.Scale().x);
    };
    return {.velocity = std::move(velocity), .bounds = {.right = 6}, .comeBack = comeBack};
}

void AddRocks(Object& scene, const BAL_Difficulty& difficulty) {
    for (const Vec2 position : {Vec2{-3.4f, -1}, Vec2{2.3f, -1.5f}}) {
        Object& rock = SpawnSprite(scene, {.sprite = kArt["rock"]}, position, 30).object();
        rock.Add<BAL_RockController>(Returning(Scrolling(difficulty, kRockDistance), -6, {-1.75f, -0.75f}));
    }
}

// The bushes go along with the dunes that they stand on.
void AddDunes(Object& scene, const BAL_Difficulty& difficulty, std::string_view symbol, float distance, float z,
              std::initializer_list<Vec2> bushes) {
    AddStrip(scene, symbol, Scrolling(difficulty, distance), z);
    for (const Vec2 position : bushes) {
        Object& bush = SpawnSprite(scene, {.sprite = kArt["bush"]}, position, z - 1).object();
        // Far bushes are drawn at 1.8 / 3 = 0.6 of the size of the near ones, which keep 1.
        bush.SetScale(kNearDuneDistance / distance);
        bush.Add<BAL_BushController>(Returning(Scrolling(difficulty, distance), {-7, -6}, position.y));
    }
}

void AddDesert(Object& scene, const BAL_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    AddStream(scene, {.sprites = {kArt["cloud"]},
                      .heading = 0,
                      .rate = 0.16f,
                      .speed = {0.3f, 0.5f},
                      .size = {0.5f, 1},
                      .color = kWhite.WithAlpha(190),
                      .band = {0.5f, 3.6f},
                      .z = 40});
    AddRocks(scene, difficulty);
    AddDunes(scene, difficulty, "dunes-far", kFarDuneDistance, 25, {{-2, -2.25f}, {1.2f, -2.35f}, {4.8f, -2.2f}});
    AddDunes(scene, difficulty, "dunes-near", kNearDuneDistance, 20, {{-3.5f, -3.05f}, {2.6f, -3.2f}});

    Object& ground = AddStrip(scene, "ground", Scrolling(difficulty), 1);
    ground.tag = Tag::wall;
    // The box is 2 high and its middle lies 1 below the ground's height, so its top is at -3.5.
    // Its layer is the one that the ball's layerMask names and that the cactuses ignore.
    ground.Add<Collider>({.shape = Box{12, 2}, .offset = {0, kGroundHeight - 1}, .layer = kGroundLayer, .friction = 0});
    ground.Add<BAL_Ground>(kReboundSpeed);
}

// The cactuses stand behind the ground, which hides their feet.
BAL_CactusController& MakeCactus(Object& parent, const BAL_Difficulty& difficulty, bool branched) {
    Object& cactus = parent.Spawn({.name = "Cactus", .tag = Tag::enemy, .z = 2});
    const auto addLimb = [&](Capsule limb, Vec2 offset) {
        // The feet reach into the ground, so without this the limbs would collide with its box.
        cactus.Add<Collider>({.shape = limb, .offset = offset, .ignores = kGroundLayer, .friction = 0});
    };
    addLimb({0.62f, 4}, {0, -0.38f});
    if (branched) {
        addLimb({0.28f, 1.2f}, {-0.85f, 0.4f});
        addLimb({0.28f, 1.2f}, {0.85f, -0.16f});
    }
    // The moving picture is an object of its own inside the cactus, so the idle squash does not
    // change the colliders.
    SpawnSprite(cactus, {.sprite = kArt[branched ? "cactus-branched" : "cactus"], .shadow = DropShadow{}})
        .object()
        .Add<IdleMotion>({.period = 0.7f, .squash = 0.025f});
    return cactus.Add<BAL_CactusController>({.velocity = Scrolling(difficulty), .bounds = {.right = 7}});
}

// The ball flattens on the ground, kicks up dust, and leaves stretched.
Animator::Def BounceAnimation(Object& figure, ParticleSystem& dust) {
    const Track shape = track::Scale(
        figure, {{0, {1.3f, 0.75f}}, {0.03f, {1.5f, 0.58f}}, {0.09f, {0.8f, 1.25f}}, {0.55f, {1, 1}, Ease::inOut}});
    // The squash is deepest at 0.03 s and the sag at 0.035 s, so the figure is lowest when it is
    // flattest. Both act on the figure only, and the ball's collider keeps its shape.
    const Track sag = track::Y(figure, {{0, -0.15f}, {0.035f, -0.5f}, {0.15f, 0}});
    return {
        .states =
            {
                {.name = "round", .tracks = {track::Size(figure, {{0, 1}}), track::Y(figure, {{0, 0}})}},
                {.name = "bounce", .length = 0.55f, .tracks = {shape, sag}, .events = {{0, [&dust] { dust.Play(); }}}},
            },
        .transitions = {{.to = "bounce", .trigger = "bounce"}},
    };
}

ParticleSystem& MakeDust(Object& ball) {
    ParticleSystem::Def dust = Burst({kArt["dust"]}, 8, {2, 5}, {0.3f, 0.5f});
    dust.direction = {0, 180};
    dust.drag = 6;
    // Puffs stay where the ball struck instead of rising with it, and it is the bounce event that
    // sets them off, not the enabling of the object.
    dust.worldSpace = true;
    dust.playOnEnable = false;
    dust.order = 0;
    return ball.Spawn({.name = "Dust", .position = {0, -0.65f}, .z = 0.5f}).Add<ParticleSystem>(std::move(dust));
}

// The ball swells in surprise for a moment, and is shreds.
ParticleSystem& MakePop(Object& scene) {
    ParticleSystem::Def shreds = Burst({kArt["shred"]}, 26, {4, 10}, {0.6f, 1.1f});
    shreds.gravity = 1;
    Object& pop = MakeHitParticles(scene, std::move(shreds));
    Object& skin = pop.Spawn({.name = "Skin"});
    skin.Add<SkinLayer>({.symbol = "ball-hit", .order = kEffectOrder, .shadow = {}});
    AddClip(skin, {.length = 0.25f,
                   .tracks = {track::Size(skin, {{0, 1}, {0.25f, 1.7f, Ease::out}}),
                              track::Opacity(skin, {{0.15f, 1}, {0.25f, 0}})}});
    return pop.Get<ParticleSystem>();
}

BAL_PlayerController& MakeBall(const Minigame& game) {
    // Nested objects keep the motions apart: the ball carries body and collider, the animator
    // squashes the figure, and the face leans within it. The pop hangs from the scene, so it does
    // not move with the ball.
    Object& ball = game.scene.Spawn({.name = "Ball", .tag = Tag::player, .position = BAL_PlayerController::kStart});
    Object& figure = ball.Spawn({.name = "Figure", .z = -0.5f});
    Object& face = figure.Spawn({.name = "Face"});
    face.Add<SkinLayer>({.symbol = "ball"});
    face.Add<Lean>(3.5f, 24.0f);
    return ball.Add<BAL_PlayerController>({
        .game = game,
        .rb = ball.Add<Body>({.gravityScale = kGravityScale, .freezeX = true, .freezeRotation = true}),
        .coll = ball.Add<Collider>({.shape = Circle{BAL_PlayerController::kRadius}, .friction = 0, .restitution = 1}),
        .layerMask = kGroundLayer,
        .figure = figure,
        .animator = figure.Add<Animator>(BounceAnimation(figure, MakeDust(ball))),
        .hitParticles = MakePop(game.scene),
    });
}

}  // namespace

void BuildBAL(Object& scene) {
    auto& difficulty = scene.Add<BAL_Difficulty>(kBAL_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "BAL", .background = {88, 232, 255}, .sting = kSting});

    AddDesert(scene, difficulty);
    ParticleSystem& sand = AddStream(scene, {.sprites = {kArt["dust"]},
                                             .heading = 0,
                                             .speed = 1.5f,
                                             .size = {0.25f, 0.5f},
                                             .color = kWhite.WithAlpha(200),
                                             .z = 10});

    using Spawner = BAL_CactusSpawner;
    auto& player = MakeBall(game);
    auto& marbles = scene.Add<BAL_MarbleSpawner>(difficulty, player);
    auto& cactuses = scene.Add<Spawner>({
        .difficulty = difficulty,
        .player = player,
        .cactuses = {scene, Spawner::cactusesPooledAmount, MakeCactus, difficulty, false},
        .cactusesBranched = {scene, Spawner::cactusesBranchedPooledAmount, MakeCactus, difficulty, true},
    });
    game.controller.HoldUntilLoaded(cactuses, marbles);

    // This runs after BuildBAL has returned. Capturing by reference works because each name used
    // here is itself a reference to something in the scene; a plain local such as game would be
    // gone by then.
    difficulty.pushes = [&] {
        cactuses.SetDifficultyParas();
        marbles.SetDifficultyParas();
        sand.settings.rate = difficulty.bgParticlesRate;
        SetParticlesSpeed(sand, {difficulty.scrollSpeed / 2, difficulty.scrollSpeed});
        SetMarblesSpeed(difficulty.marbleSpeed);
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        marbles.marbleTimer.timer = 0;
        // The cactuses were tagged as enemies when made, so this takes them off the field along
        // with the marbles.
        DisableByTag({Tag::enemy, Tag::marble});
    };
}

}  // namespace zomilo
