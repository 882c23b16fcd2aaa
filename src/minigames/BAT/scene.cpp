/*
 * Puts together the cave in which a bat dodges stalactites that come from the right. BuildBAT adds
 * the difficulty first, since cave, bat and spawners are built with it. MakeStalactite,
 * MakeBgStalactite and MakeSquare are handed to pools, whose objects the spawners then place.
 * Level values go out through difficulty.pushes, and game.reset.steps clears and refills the cave
 * for another try.
 */
#include "minigames/BAT/darkness.h"
#include "minigames/BAT/player.h"
#include "minigames/BAT/stalactites.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/BAT/art"};
const Sound kSting{"minigames/BAT/sting"};

constexpr Vec2 kLeft{-1, 0};

void AddCave(Object& scene, const BAT_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    AddFacingLayers(
        scene,
        {.sprite = kArt["cave-edge"], .axes = ScrollingLayer::alongX, .velocity = Along(kLeft, difficulty.speed)}, 5);
    // The floor and the ceiling are where they show. At the sides the bat may be half out of sight.
    constexpr Vec2 kHalfRoom{4.4f, 4.05f};
    // Each box is 2 thick with its middle 1 beyond the room's edge, so the inner faces lie right
    // on that edge: the right wall has its middle at 5.4 and its face at 4.4.
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        scene.Spawn({.name = "Wall", .tag = Tag::wall, .position = side * (kHalfRoom + 1.0f)})
            .Add<Collider>({.shape = side.x == 0 ? Box{12, 2} : Box{2, 12}});
    }
}

ParticleSystem& MakeMotes(Object& scene, float rate, float size, uint8_t alpha, float z) {
    return AddStream(scene, {.sprites = {kArt["mote"]},
                             .heading = 180,
                             .rate = rate,
                             .speed = 1.2f,
                             .size = {size * 0.7f, size * 1.2f},
                             .color = kWhite.WithAlpha(alpha),
                             .z = z});
}

Object& MakeStalactite(Object& parent, const BAT_Difficulty& difficulty) {
    Object& stalactite = parent.Spawn({.name = "Stalactite", .tag = Tag::enemy});
    stalactite.Add<SpriteRenderer>({.sprite = kArt["stalactite"], .shadow = DropShadow{}});
    // The tip is 1.9 below the middle, and the gap between a pair of obstacles follows from that.
    // The spawner doubles the width, so the half width of 0.28 becomes 0.56, and turns y over for
    // a standing one.
    stalactite.Add<Collider>({.shape = Polygon{{{0, -1.9f}, {0.28f, 2}, {0.28f, 3.5f}, {-0.28f, 3.5f}, {-0.28f, 2}}}});
    stalactite.Add<Drifter>({.velocity = Along(kLeft, difficulty.speed), .bounds = {.left = -5.5f}});
    return stalactite;
}

Object& MakeBgStalactite(Object& parent, const BAT_Difficulty& difficulty) {
    Object& stalactite = SpawnSprite(parent, {.sprite = kArt["far-stalactite"]}, {}, 20).object();
    // At a level speed of 5 the far ones pass at 3. They get no tag and no collider here, as they
    // are only scenery.
    stalactite.Add<Drifter>({.velocity = Along(kLeft * 0.6f, difficulty.speed), .bounds = {.left = -5}});
    return stalactite;
}

Object& MakeSquare(Object& parent, const BAT_Difficulty& difficulty) {
    Object& square = SpawnSprite(parent, {.sprite = kArt["darkness"]}, {}, 40).object();
    square.Add<Drifter>({.velocity = Along(kLeft, difficulty.bgSquaresSpeed), .bounds = {.left = -6}});
    return square;
}

// A beat throws the wings down and stretches the bat. Between beats it flutters.
Animator::Def FlightAnimation(Object& figure, SkinLayer& look) {
    const Track stretch = track::Scale(figure, {{0, {0.8f, 1.25f}}, {0.28f, {1, 1}, Ease::outBack}});
    // The four frames of glide, at 0.125 s each, fill its 0.5 s exactly, so a change to one needs
    // a change to the other. A beat falls back into glide through next.
    return {
        .states =
            {
                {.name = "glide", .length = 0.5f, .loop = true, .events = look.FrameEvents({0, 0, 0, 1}, 0.125f)},
                {.name = "fly",
                 .length = 0.28f,
                 .next = "glide",
                 .tracks = {stretch},
                 .events = look.FrameEvents({1, 0}, 0.16f)},
            },
        .transitions = {{.to = "fly", .trigger = "fly"}},
    };
}

BAT_PlayerController& MakeBat(const Minigame& game, const BAT_Difficulty& difficulty) {
    Object& bat = game.scene.Spawn({.name = "Bat", .tag = Tag::player, .position = BAT_PlayerController::kStart});
    // A turn to the left mirrors the bat object, while a beat scales the figure inside it. On a
    // single object the stretch would overwrite the mirroring.
    Object& figure = bat.Spawn({.name = "Figure", .z = -1});
    SkinLayer& look = figure.Add<SkinLayer>({.symbol = "bat", .frames = 2, .hitSymbol = "bat-hit"});
    return bat.Add<BAT_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        // Until its first beat it hardly sinks, so that it is still in mid-air when the curtain has opened.
        .rb = bat.Add<Body>({.gravityScale = 0.1f, .freezeRotation = true}),
        .coll = bat.Add<Collider>({.shape = Circle{0.34f}, .friction = 0, .restitution = 0.4f}),
        .look = look,
        .animator = figure.Add<Animator>(FlightAnimation(figure, look)),
        .hitParticles = MakeHitParticles(game.scene, Burst({kArt["spark"]}, 18)),
    });
}

}  // namespace

void BuildBAT(Object& scene) {
    auto& difficulty = scene.Add<BAT_Difficulty>(kBAT_Levels);
    const Minigame game = AddMinigame(scene, difficulty, {.code = "BAT", .background = {78, 51, 147}, .sting = kSting});

    AddCave(scene, difficulty);
    ParticleSystem& nearMotes = MakeMotes(scene, 3, 1, 220, 10);
    ParticleSystem& farMotes = MakeMotes(scene, 4, 0.6f, 140, 30);

    auto& player = MakeBat(game, difficulty);
    auto& stalactites = scene.Add<BAT_StalactitesSpawner>({
        .difficulty = difficulty,
        .stalactites = {scene, BAT_StalactitesSpawner::stalactitePooledAmount, MakeStalactite, difficulty},
        .BgStalactites = {scene, BAT_StalactitesSpawner::BgStalactitePooledAmount, MakeBgStalactite, difficulty},
    });
    auto& squares = scene.Add<BAT_BgDarknessSquareSpawner>(
        difficulty, Pool<Object>(scene, BAT_BgDarknessSquareSpawner::squarePooledAmount, MakeSquare, difficulty));
    game.controller.HoldUntilLoaded(stalactites, squares, nearMotes.object(), farMotes.object());

    // The speed of 1.2 given in MakeMotes lasts only until the first push, which kBAT_Levels puts
    // on the first frame. The names captured here are references to things in the scene, so the
    // lambda can outlive this function.
    difficulty.pushes = [&] {
        stalactites.SetDifficultyParas();
        squares.SetDifficultyParas();
        nearMotes.settings.speed = {0.75f * difficulty.bgParticlesSpeed1, difficulty.bgParticlesSpeed1};
        farMotes.settings.speed = {0.75f * difficulty.bgParticlesSpeed2, difficulty.bgParticlesSpeed2};
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        stalactites.timer.MakeDue();
        // This must come before the scenery is spawned: the small stalactites are tagged as
        // enemies too, and would be turned off at once.
        DisableByTag({Tag::enemy, Tag::marble});
        stalactites.SpawnInitialScenery();
    };
}

}  // namespace zomilo
