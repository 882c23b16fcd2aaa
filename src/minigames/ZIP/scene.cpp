/*
 * Builds the forest out of its parts: the difficulty first, then the backdrop, the rider on the
 * line, and the spawners of trees, marbles and grass. Backdrop, trees and tufts are given the same
 * scroll velocity, so that they move as one ground. Two callbacks tie the parts together
 * afterwards: one hands the values of a new level to what keeps copies of them, the other puts the
 * scene back to its start.
 */
#include "minigames/ZIP/grass.h"
#include "minigames/ZIP/marbles.h"
#include "minigames/ZIP/player.h"
#include "minigames/ZIP/trees.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/ZIP/art"};
const Sound kSting{"minigames/ZIP/sting"};

// As far as the trees at the edges, so that neither end of the line is safe.
constexpr float kSlideLimit = 3.5f;
// From the hook's pivot.
constexpr Vec2 kRiderOffset{0, -0.53f};
// What hangs high above the forest floor casts its shadow further.
constexpr DropShadow kHighShadow{.offset = {0.12f, -0.19f}, .color = Color::Grey(120), .behind = 0.5f};

// The speed of level 0 serves only until the first push, which replaces it with a range.
ParticleSystem& MakeFallingLeaves(Object& scene) {
    return AddStream(scene, {
                                .sprites = {kArt["leaf"]},
                                .heading = 270,
                                .rate = 4,
                                .speed = kZIP_Levels.levels[0].scroll_speed,
                                .size = {0.6f, 1},
                                .spin = {-200, 200},
                                .color = Color::Hex(0xf2f580, 210),
                                .z = 4,
                            });
}

ZIP_TreeController& MakeTree(Object& parent, const Velocity& scroll) {
    Object& tree = parent.Spawn({.name = "Tree", .tag = Tag::enemy});
    tree.Add<Collider>({.shape = Polygon{{{-0.55f, -0.5f}, {0, -0.8f}, {0.55f, -0.5f}, {0, 0.8f}}}, .trigger = true});
    // The sway belongs to the child that draws the tree. The collider is on the tree itself and
    // does not sway with it.
    SpawnSprite(tree, {.sprite = kArt["tree"], .shadow = DropShadow{}})
        .object()
        .Add<IdleMotion>({.period = 1.3f, .sway = 3, .squash = 0.025f});
    tree.Add<Drifter>({.velocity = scroll, .bounds = {.bottom = -6.5f}});
    return tree.Add<ZIP_TreeController>();
}

ZIP_GrassController& MakeTuft(Object& parent, const Velocity& scroll) {
    // Trees enter at a depth of 5 and only come nearer, so a tuft at 10 stays behind them.
    Object& tuft = parent.Spawn({.name = "Tuft", .z = 10});
    tuft.Add<SpriteRenderer>({.sprite = kArt["tuft"]});
    return tuft.Add<ZIP_GrassController>({.velocity = scroll, .bounds = {.bottom = -5}});
}

// At full tilt it is at top speed within half a second, and on a level line it rolls out within a unit.
Body& MakeHookJoint(Object& scene, const Object& line) {
    // The joint is not drawn and has no collider. It slides along the line under its heavy
    // gravity, and the player copies its position to the hook until a hit.
    return scene.Spawn({.name = "HookJoint", .position = ZIP_PlayerController::kStart})
        .Add<Body>({
            .gravityScale = 70,
            .drag = 6.5f,
            .freezeRotation = true,
            .slider = Body::Slider{&line, -kSlideLimit, kSlideLimit},
        });
}

Object& MakeCrash(Object& scene) {
    // The leaf is listed twice so that it outweighs the spark.
    ParticleSystem::Def needles = Burst({kArt["leaf"], kArt["leaf"], kArt["spark"]}, 24);
    // Pale, to stand out from both the tree and the grass.
    needles.color = Color::Hex(0xffd23d);
    needles.color2 = Color::Hex(0xf6ffd8);
    return MakeHitParticles(scene, needles);
}

// Line and hook are separate objects of the scene, so tilting the line does not turn the hook. The
// hook has two children: the figure, which leans and sways for show, and the rider, whose collider
// takes no part in that. Both use kRiderOffset, which keeps the picture and the collider together.
ZIP_PlayerController& MakeRider(const Minigame& game) {
    using Player = ZIP_PlayerController;
    Object& line = game.scene.Spawn({.name = "Line", .position = Player::kStart, .z = 0.5f});
    line.Add<SpriteRenderer>({.sprite = kArt["line"], .shadow = kHighShadow});
    Object& hook = game.scene.Spawn({.name = "Hook", .position = Player::kStart, .z = Player::kHookDepth});

    Object& figure = hook.Spawn({.name = "Figure"});
    figure.Add<Lean>(3.5f, 16.0f);
    figure.Add<SpriteRenderer>({.sprite = kArt["hook"]});
    Object& harness = figure.Spawn({.name = "Harness", .position = kRiderOffset, .z = -0.05f});
    harness.Add<IdleMotion>({.period = 0.9f, .sway = 3, .squash = 0.02f});

    Object& rider = hook.Spawn({.name = "Rider", .tag = Tag::player, .position = kRiderOffset});
    // The braces are evaluated in order and before the player is made, so the joint, collider,
    // skin layer and particles exist by the time it takes references to them.
    return rider.Add<Player>({
        .game = game,
        .lineTR = line,
        .hookJointRB = MakeHookJoint(game.scene, line),
        .hookTR = hook,
        .coll = rider.Add<Collider>({.shape = Circle{0.33f}, .trigger = true}),
        .look = harness.Add<SkinLayer>({.symbol = "rider", .hitSymbol = "rider-hit", .shadow = kHighShadow}),
        .hitParticles = MakeCrash(game.scene),
    });
}

}  // namespace

void BuildZIP(Object& scene) {
    auto& difficulty = scene.Add<ZIP_Difficulty>(kZIP_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "ZIP", .background = {108, 212, 24}, .sting = kSting});

    const Velocity scroll = Along({0, -1}, difficulty.scroll_speed);
    scene.Spawn({.name = "Floor", .z = kBackdropDepth})
        .Add<ScrollingLayer>({.sprite = kArt["backdrop"], .axes = ScrollingLayer::alongY, .velocity = scroll});
    ParticleSystem& leaves = MakeFallingLeaves(scene);

    auto& player = MakeRider(game);
    auto& trees = scene.Add<ZIP_TreeSpawner>({
        .difficulty = difficulty,
        .player = player,
        .trees = {scene, ZIP_TreeSpawner::pooledAmount, MakeTree, scroll},
    });
    auto& marbles = scene.Add<ZIP_MarbleSpawner>(difficulty);
    auto& grass = scene.Add<ZIP_GrassSpawner>(
        player, Pool<ZIP_GrassController>(scene, ZIP_GrassSpawner::pooledAmount, MakeTuft, scroll));
    game.controller.HoldUntilLoaded(trees, marbles, grass, leaves.object());

    // Both callbacks outlive this function. What they capture are references to parts of the
    // scene; a plain local such as scroll would be gone by the time they run. At level 1 the
    // leaves get 2.75 to 4.125 units a second, and each marble in play draws a new speed. The
    // trees' timer is replaced whole, while the marbles' timer only takes a new frequency.
    difficulty.pushes = [&] {
        trees.SetDifficultyParas();
        marbles.SetDifficultyParas();
        leaves.settings.speed = {difficulty.scroll_speed, difficulty.scroll_speed * 1.5f};
        for (MarbleController* marble : MarblesInPlay()) marble->speed = marbles.DrawSpeed();
    };
    // Old trees and marbles go first: ResetPlayer enables the collider again, and a later sweep
    // would also remove the new trees. Tufts do not have these tags and stay.
    game.reset.steps = [&] {
        DisableByTag({Tag::enemy, Tag::marble});
        player.ResetPlayer();
        trees.CreateInitialBatch();
        marbles.marbleTimer.MakeDue();
    };
}

}  // namespace zomilo
