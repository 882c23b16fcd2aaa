/*
 * Assembles the mine cart game: scrolling scenery, dust, the wagon, and the spawners of rocks and
 * marbles. BuildWGN creates the difficulty first, because the other parts keep a reference to it,
 * and the wagon before the spawners, which watch whether it is hit. Two callbacks then tie the
 * parts together: one hands a new level's values to those that hold copies, the other puts the
 * wagon, the marbles and the rocks back for a new try.
 */
#include "minigames/WGN/marbles.h"
#include "minigames/WGN/mine.h"
#include "minigames/WGN/player.h"
#include "minigames/WGN/rocks.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/WGN/art"};
const Sound kSting{"minigames/WGN/sting"};

// Shared by the ground, the rail and the lower edge of the dust, so they move together.
constexpr float kRailTop = -3.28f;
// The track passes faster than the wall behind it.
constexpr float kTrackPace = 1.25f;
constexpr float kWheelSpread = 5.0f / 16;

constexpr WGN_ShapeKind Slab(Range y) { return {.y = y, .width = {8, 12}, .height = {4, 6}}; }
constexpr WGN_ShapeKind Ore(Range y) { return {.y = y, .width = {0.75f, 1}, .height = {0.75f, 1}, .flips = true}; }
// At the first level's speed of 4 a streak passes at 5 units a second, and needs 2.2 seconds from
// its entry at -5 to the exit at 6.
constexpr WGN_ShapeKind kStreak{.pace = kTrackPace, .entry = -5, .y = {-4, -3.5f}, .width = {2, 4}, .height = 2};
constexpr WGN_ShapeKind kFossil{
    .pace = kTrackPace, .entry = -5, .y = {-4, -3.5f}, .width = {0.25f, 0.3f}, .height = {0.25f, 0.4f}, .flips = true};

void AddMine(Object& scene, const WGN_Difficulty& difficulty) {
    // The places are starting x positions, spread out so that the shapes do not come by all at
    // once. The height of 0 given below is replaced by one from the kind's range.
    const auto addShapes = [&](std::string_view symbol, WGN_ShapeKind kind, float z,
                               std::initializer_list<float> places) {
        for (const float x : places)
            kind.SetPassing(SpawnSprite(scene, {.sprite = kArt[symbol]}, {x, 0}, z), difficulty);
    };
    // The pace is a multiple of the level's speed: at speed 4 the backdrop moves at 1.6, the
    // stores at 4 and the rail at 5, which gives the mine its depth.
    const auto addLayer = [&](std::string_view symbol, float pace, float y, float z) {
        scene.Spawn({.name = "Layer", .position = {0, y}, .z = z})
            .Add<ScrollingLayer>({
                .sprite = kArt[symbol],
                .axes = ScrollingLayer::alongX,
                .velocity = Along({pace, 0}, difficulty.speed),
            });
    };
    // A smaller z lies further in front, so the layers are listed from back to front.
    addLayer("backdrop", 0.4f, 0, kBackdropDepth);
    addShapes("square-shape", Slab({-3, 0.1875f}), 40, {-4, 2});
    addShapes("square-shape", Slab({1.75f, 4}), 40, {-1, 5});
    addShapes("double-shape", Ore({1.25f, 4}), 35, {-4});
    addShapes("double-shape", Ore({-1.75f, 0.5f}), 35, {-1, 5});
    addShapes("prop", {}, 30, {2});
    addLayer("stores", 1, 0, 28);
    addLayer("roof", 1, 0, 25);
    // The ground itself stands still; the streaks and fossils that pass in front of it make it
    // seem to move.
    SpawnSprite(scene, {.sprite = kArt["ground"]}, {0, kRailTop}, 20);
    addShapes("ground-shape", kStreak, 18, {-3.5f, -0.5f, 2, 4.5f});
    addShapes("ground-fossil", kFossil, 17, {0.75f});
    addLayer("rail", kTrackPace, kRailTop, 15);
}

ParticleSystem& MakeDust(Object& scene) {
    ParticleSystem& dust = AddStream(scene, {.sprites = {kArt["particle-dust"]},
                                             .rate = 9,
                                             .speed = kWGN_Levels.levels[0].speed,
                                             .size = {0.4f, 0.9f},
                                             .color = Color::Hex(0xffe9b8, 140),
                                             .band = {kRailTop, 4},
                                             .z = 10});
    // It stays off until the first push of the difficulty has set its speed.
    dust.object().SetActive(false);
    return dust;
}

WGN_RockController& MakeRock(Object& parent, const WGN_Difficulty& difficulty) {
    Object& rock = parent.Spawn({.name = "Rock", .tag = Tag::enemy, .z = -2});
    // The collider sits on the rock itself and the swaying picture on a child, so the motion does
    // not touch the shape that hits.
    rock.Add<Collider>({.shape = Circle{0.56f}});
    SpawnSprite(rock, {.sprite = kArt["rock"], .shadow = DropShadow{}})
        .object()
        .Add<IdleMotion>({.period = 0.7f, .sway = 16});
    // The rubble is left behind in world space as the rock falls. A bit lives 0.6 seconds at most,
    // less than the second the rock stays on below the field, so the visible trail fades before
    // the rock is switched off.
    rock.Spawn({.name = "Rubble", .z = 0.5f})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-chip"], kArt["particle-dust"]},
            .rate = 24,
            .area = {1.1f, 0.4f},
            .direction = {240, 300},
            .speed = {0.5f, 2},
            .lifetime = {0.3f, 0.6f},
            .size = {0.6f, 1.2f},
            .spin = {-300, 300},
            .color = Color::Hex(0x6d5a78),
            .color2 = Color::Hex(0x8a5230),
            .sizeOverLife = {{0.4f, 1}, {1, 0}},
            .gravity = 0.5f,
            .worldSpace = true,
        });
    return rock.Add<WGN_RockController>(difficulty);
}

// Returns its sparks, which fly outwards.
ParticleSystem& MakeWheel(Object& wagon, float side) {
    // The side is -1 or 1, which puts the wheels at x -0.3125 and 0.3125.
    SpawnSprite(wagon, {.sprite = kArt["wheel"]}, {side * kWheelSpread, -0.34f}, -0.6f)
        .object()
        .Add<IdleMotion>({.spin = 900});
    // The scale of -1 mirrors the left stream, so one range of directions serves both wheels. The
    // sparks do not start by themselves; the wagon's Drive plays and stops them.
    return wagon.Spawn({.name = "Sparks", .position = {side * kWheelSpread, -0.53f}, .z = -0.7f, .scale = {side, 1}})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-spark"]},
            .rate = 70,
            .direction = {10, 60},
            .speed = {2, 5},
            .lifetime = {0.2f, 0.4f},
            .size = {0.7f, 1.3f},
            .color = Color::Hex(0xffe14d),
            .sizeOverLife = {{0.3f, 1}, {1, 0}},
            .gravity = 1,
            .worldSpace = true,
            .playOnEnable = false,
        });
}

// It belongs to the scene and not to the wagon, so the sinking wreck does not drag the pieces
// along.
Object& MakeWreckage(Object& scene) {
    ParticleSystem::Def bits = Burst({kArt["particle-chip"], kArt["particle-spark"]}, 26, {4, 10}, {0.5f, 1});
    bits.direction = {0, 180};
    bits.size = {1, 1.8f};
    bits.gravity = 1.2f;
    bits.color2 = Color::Hex(0xffd23d);
    return MakeHitParticles(scene, bits);
}

WGN_PlayerController& MakeWagon(const Minigame& game, const WGN_Difficulty& difficulty) {
    // In front of the rocks, so that the one that wrecks it does not hide it.
    Object& wagon =
        game.scene.Spawn({.name = "Wagon", .tag = Tag::player, .position = WGN_PlayerController::kStart, .z = -3});
    // The tub is a child of its own so that leaning and rattling move neither the collider nor the
    // wheels, which hang on the wagon.
    Object& tub = wagon.Spawn({.name = "Tub", .z = -0.5f});
    // It hangs back on its wheels as it pulls away, and rattles over the sleepers.
    tub.Add<Lean>(-0.8f, 9.0f);
    tub.Add<IdleMotion>({.period = 0.19f, .bob = {0, 0.018f}, .squash = 0.012f});
    return wagon.Add<WGN_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .coll = wagon.Add<Collider>({.shape = Box{0.85f, 0.75f}}),
        .look = tub.Add<SkinLayer>({.symbol = "wagon-body", .hitSymbol = "wagon-body-hit"}),
        .wheelParticlesL = MakeWheel(wagon, -1),
        .wheelParticlesR = MakeWheel(wagon, 1),
        .hitParticles = MakeWreckage(game.scene),
    });
}

}  // namespace

void BuildWGN(Object& scene) {
    auto& difficulty = scene.Add<WGN_Difficulty>(kWGN_Levels);
    const Minigame game = AddMinigame(
        scene, difficulty, {.code = "WGN", .background = {209, 144, 73}, .sting = kSting, .stingVolume = 0.9f});

    AddMine(scene, difficulty);
    ParticleSystem& dust = MakeDust(scene);
    auto& player = MakeWagon(game, difficulty);
    auto& marbles = scene.Add<WGN_MarbleSpawner>(difficulty, player);
    // Rocks are made once and used again; when all ten are in play, a new one has to wait.
    auto& rocks = scene.Add<WGN_RockSpawner>({
        .difficulty = difficulty,
        .player = player,
        .rocks = {scene, WGN_RockSpawner::pooledAmount, MakeRock, difficulty},
    });

    // The callbacks outlive this function, but they name only references to components of the
    // scene. A plain local such as game must not be used inside them, as it is gone by then.
    difficulty.pushes = [&] {
        // Set before the dust is switched on, so that its first particles already have the level's
        // speed.
        dust.settings.speed = {difficulty.speed, difficulty.speed * 1.25f};
        dust.object().SetActive(true);
        rocks.SetDifficultyParas();
        // The marble spawner has no Start of its own, so its timer gets its first frequency here.
        marbles.SetDifficultyParas();
    };
    game.reset.steps = [&] {
        player.DoReset();
        // Marbles are found by their tag because their spawner keeps no pool to go through, as the
        // rocks' does.
        DisableByTag({Tag::marble});
        rocks.ResetRocks();
    };
}

}  // namespace zomilo
