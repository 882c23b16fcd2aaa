/*
 * Builds the paper plane's scene: landscape, drifting streaks, the plane, and the spawners with
 * their pools. The parts share one difficulty object by reference, and the balloon and cloud
 * spawners also watch the player, so both are made before them. Balloons and plane meet in two
 * ways: the ray of a balloon finds the level collider at the tip, while the tilting hull reports
 * real contact. At the end come the steps for a change of level and for a reset.
 */
#include "minigames/PPR/balloons.h"
#include "minigames/PPR/clouds.h"
#include "minigames/PPR/marbles.h"
#include "minigames/PPR/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/PPR/art"};
const Sound kSting{"minigames/PPR/sting"};

// The air around the plane's tip, from which balloons slip aside.
constexpr Layers kTipLayer = Layer(1);

void AddLandscape(Object& scene, const PPR_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    // The fields pass at 0.15 of the balloons' pace, 0.45 units a second on the first level.
    const Velocity passing = Along({-0.15f, 0}, difficulty.balloon_speed);
    scene.Spawn({.name = "Fields", .z = 30})
        .Add<ScrollingLayer>({.sprite = kArt["fields"], .axes = ScrollingLayer::alongX, .velocity = passing});
}

PPR_CloudController& MakeCloud(Object& parent, const PPR_Difficulty& difficulty) {
    // Small enough to be out of sight where it is placed.
    Object& cloud = parent.Spawn({.name = "Cloud", .z = 20, .scale = {0.85f, 0.85f}});
    cloud.Add<SpriteRenderer>({.sprite = kArt["cloud"], .color = kWhite.WithAlpha(200)});
    return cloud.Add<PPR_CloudController>(difficulty);
}

PPR_BalloonController& MakeBalloon(Object& parent, const PPR_Difficulty& difficulty) {
    Object& balloon = parent.Spawn({.name = "Balloon", .tag = Tag::enemy, .z = 1});
    // The capsule is as high as the ray in AvoidPlayer is long; both use kHeight and must go on
    // doing so.
    balloon.Add<Collider>({.shape = Capsule{0.86f, PPR_BalloonController::kHeight}, .trigger = true});
    SpriteRenderer& rubber = SpawnSprite(balloon, {.sprite = kArt["balloon"], .shadow = DropShadow{}});
    // The sway is on the sprite and not on the balloon itself, so the collider stays still while
    // the rubber and its string swing.
    rubber.object().Add<IdleMotion>({.period = 1.3f, .sway = 9, .squash = 0.03f});
    SpawnSprite(rubber.object(), {.sprite = kArt["string"]}, {}, 0.1f);
    return balloon.Add<PPR_BalloonController>({.difficulty = difficulty, .sr = rubber, .layerMask = kTipLayer});
}

// A dotted line of where the plane has been.
ParticleSystem& MakeSlipstream(Object& sprite) {
    // In world space the specks stay where they were shed instead of turning with the sprite. At
    // 30 a second and 0.3 s of life, about nine are in the air, trailing some 1.2 units.
    return sprite.Spawn({.name = "Slipstream", .position = {-0.6f, 0}, .z = 0.5f})
        .Add<ParticleSystem>({
            .sprites = {kArt["speck"]},
            .rate = 30,
            .direction = 180,
            .speed = 4,
            .lifetime = 0.3f,
            .sizeOverLife = {{0, 1.3f}, {1, 0.4f}},
            .worldSpace = true,
        });
}

PPR_PlayerController& MakePlane(const Minigame& game) {
    Object& plane = game.scene.Spawn({.name = "Plane", .position = PPR_PlayerController::kStart});
    Object& sprite = plane.Spawn({.name = "Sprite", .z = -0.5f});
    // This hull tilts with the sprite. It is lower than the tip collider, 0.4 against 0.6, so a
    // balloon that passes close meets the tip's air first and can still slip aside.
    sprite.Add<Collider>({.shape = Capsule{1.15f, 0.4f}, .trigger = true});
    Object& figure = sprite.Spawn({.name = "Figure"});
    figure.Add<IdleMotion>({.period = 0.9f, .bob = {0, 0.035f}, .squash = 0.02f});

    auto& player = plane.Add<PPR_PlayerController>({
        .game = game,
        .spriteBody = sprite.Add<Body>({.gravityScale = 0, .freezeRotation = true}),
        .look = figure.Add<SkinLayer>({.symbol = "plane", .hitSymbol = "plane-hit"}),
        .marblesCollider = plane.Spawn({.name = "MarblesCollider", .tag = Tag::player})
                               .Add<Collider>({.shape = Circle{0.6f}, .trigger = true}),
        .tipCollider = plane.Spawn({.name = "TipCollider", .tag = Tag::player, .position = {0.2f, 0}})
                           .Add<Collider>({.shape = Capsule{1.2f, 0.6f}, .trigger = true, .layer = kTipLayer}),
        .slipstream = MakeSlipstream(sprite).object(),
        .hitParticles = MakeHitParticles(game.scene, Burst({kArt["shred"]}, 24, {4, 10})).Get<ParticleSystem>(),
    });
    // Added last, because it keeps a reference to the player that was made just above.
    sprite.Add<PPR_PlayerSpriteController>(player);
    return player;
}

}  // namespace

void BuildPPR(Object& scene) {
    auto& difficulty = scene.Add<PPR_Difficulty>(kPPR_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "PPR", .background = {88, 190, 255}, .sting = kSting});

    AddLandscape(scene, difficulty);
    const Color haze = kWhite.WithAlpha(150);
    ParticleSystem& streaks =
        AddStream(scene, {.sprites = {kArt["streak"]}, .heading = 180, .rate = 3, .speed = 3, .color = haze, .z = 10});
    ParticleSystem& specks = AddStream(
        scene, {.sprites = {kArt["speck"]}, .heading = 180, .rate = 4, .speed = 1.5f, .color = haze, .z = 15});

    auto& player = MakePlane(game);
    auto& marbles = scene.Add<PPR_MarbleSpawner>(difficulty);
    // The pool calls MakeBalloon with the scene and the difficulty for its balloons.
    auto& balloons = scene.Add<PPR_BalloonSpawner>(
        {difficulty, player, {scene, PPR_BalloonSpawner::pooledAmount, MakeBalloon, difficulty}});
    auto& clouds = scene.Add<PPR_CloudSpawner>(
        {difficulty, player, {scene, PPR_CloudSpawner::pooledAmount, MakeCloud, difficulty}});
    game.controller.HoldUntilLoaded(balloons, marbles, clouds);

    // Capturing by reference holds after this function returns only because each captured name is
    // itself a reference to a component; a plain local would be gone. Balloons and clouds in
    // flight need no push, since they read balloon_speed in every Update.
    difficulty.pushes = [&] {
        balloons.SetDifficultyParas();
        marbles.SetDifficultyParas();
        // On the first level this gives streaks of 3 to 4 units a second, and specks of 1.5 to 3.
        streaks.settings.speed = {difficulty.balloon_speed, difficulty.balloon_speed * 4 / 3};
        specks.settings.speed = {difficulty.balloon_speed / 2, difficulty.balloon_speed};
        SetMarblesSpeed(difficulty.marble_speed);
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        // Clouds carry neither tag, so they drift on through a reset.
        DisableByTag({Tag::enemy, Tag::marble});
    };
}

}  // namespace zomilo
