/*
 * Builds the fire-truck game: a house front that slides left past a truck whose ladder the climber
 * goes up and down. BuildFTL makes one scroll velocity and gives it to the wall, the street and
 * both window pools, so that they move as one surface. The player is made before the window
 * spawner, which reads its hit state. Later the pushes callback passes on a new speed, and the
 * reset callback readies the next round.
 */
#include "minigames/FTL/player.h"
#include "minigames/FTL/windows.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/FTL/art"};
const Sound kSting{"minigames/FTL/sting"};

constexpr DropShadow kShadow{.offset = RelocateShadow::Offset(RelocateShadow::Direction::up_left), .behind = 0.5f};
constexpr Color kGlow = Color::Hex(0xffd23d);
// Windows enter at x = 5 and so have 12 units to cross: 4 seconds at the first level's speed of 3,
// 2 seconds at 6.
constexpr Bounds kWindowBounds{.left = -7};

void AddHouseFront(Object& scene, const Velocity& scroll) {
    const auto addLayer = [&](std::string_view symbol, float z) {
        scene.Spawn({.z = z}).Add<ScrollingLayer>(
            {.sprite = kArt[symbol], .axes = ScrollingLayer::alongX, .velocity = scroll});
    };
    addLayer("wall", kBackdropDepth + 1);
    AddBackdrop(scene, kArt["backdrop"]);
    addLayer("street", 20);
}

ParticleSystem& MakeEmbers(Object& scene) {
    // Starts at 3 * 0.75 = 2.25 units a second, the slow end of the range that a push sets for the
    // first level.
    return AddStream(scene, {
                                .sprites = {kArt["ember"]},
                                .heading = 180,
                                .rate = 8,
                                .speed = kFTL_Levels.levels[0].speed * 0.75f,
                                .size = {0.5f, 1.1f},
                                .spin = {-200, 200},
                                .color = kGlow,
                                .band = {-2.7f, 4.2f},
                                .z = 2,
                            });
}

FTL_WindowController& MakeWindow(Object& parent, const Velocity& scroll) {
    // No tag and no collider: the climber passes it unharmed, and the reset's DisableByTag leaves
    // it drifting.
    Object& window = parent.Spawn({.name = "Window", .z = 6});
    window.Add<SpriteRenderer>({.sprite = kArt["window"]});
    return window.Add<FTL_WindowController>({.velocity = scroll, .bounds = kWindowBounds});
}

FTL_WindowController& MakeFireWindow(Object& parent, const Velocity& scroll) {
    // FTL_PlayerController takes a hit only from Tag::enemy, and the reset clears by the same tag.
    Object& window = parent.Spawn({.name = "FireWindow", .tag = Tag::enemy, .z = 5});
    window.Add<Collider>({.shape = Box{0.8f, 0.84f}, .trigger = true});
    AddFrameLoop(window.Add<SpriteRenderer>({}), kArt.Frames("fire-window", 2), 0.12f);
    return window.Add<FTL_WindowController>({.velocity = scroll, .bounds = kWindowBounds});
}

void AddTruck(Object& scene) {
    Object& truck = scene.Spawn({.name = "Truck", .position = {-2.75f, -3}, .z = -1.2f});
    Object& chassis = truck.Spawn({.name = "Chassis"});
    chassis.Add<SkinLayer>({.symbol = "truck", .shadow = kShadow});
    chassis.Add<IdleMotion>({.period = 0.3f, .bob = {0, 0.015f}});
    for (const float x : {-0.78f, 0.75f}) {
        // The wheels hang on the truck and not on the chassis, so the bobbing does not lift them
        // off the road.
        SpawnSprite(truck, {.sprite = kArt["wheel"]}, {x, -0.44f}, -0.1f).object().Add<IdleMotion>({.spin = -600});
    }
}

FTL_Ladder MakeLadder(Object& scene) {
    FTL_Ladder ladder;
    // (3.5625 + 1.9375) / 0.625 = 8.8, cut to 8, plus 1 gives nine segments. They must be pushed
    // bottom first, because ExtendTo works out a segment's height from its index.
    for (int segment = 0; segment < FTL_Ladder::kSegments; ++segment) {
        Object& rungs = scene.Spawn({.name = "Ladder", .position = FTL_Ladder::FootOf(segment), .z = -1});
        rungs.Add<SpriteRenderer>({.sprite = kArt["ladder"], .shadow = kShadow});
        ladder.ladders.push_back(&rungs);
    }
    // At the bottom, y = -1.875, segment 1 with its height of -1.3125 is still hidden, so only
    // segment 0 shows.
    ladder.ResetLadders();
    return ladder;
}

// A burst of sparks, and then the climber smoulders until the reset.
Object& MakeScorch(Object& climber) {
    ParticleSystem::Def sparks = Burst({kArt["ember"], kArt["ember"], kArt["spark"]}, 20);
    sparks.color = kGlow;
    sparks.color2 = Color::Hex(0xff5a2a);
    Object& scorch = MakeHitParticles(climber, sparks);
    // A child of the scorch, so that the one SetActive on hitParticles switches the smoke together
    // with the sparks.
    scorch.Spawn({.name = "Smoke", .position = {0, 0.4f}})
        .Add<ParticleSystem>({
            .sprites = {kArt["puff"]},
            .rate = 16,
            .area = {0.6f, 0.2f},
            .direction = {110, 150},
            .speed = {1.5f, 2.5f},
            .lifetime = {0.5f, 0.8f},
            .size = {1, 1.8f},
            .color = Color::Hex(0x575270),
            .color2 = Color::Hex(0x9f93a0),
            .colorOverLife = FadeOutFrom(0.4f),
        });
    return scorch;
}

FTL_PlayerController& MakeClimber(const Minigame& game) {
    Object& climber =
        game.scene.Spawn({.name = "Climber", .tag = Tag::player, .position = FTL_Ladder::kBottom, .z = -2});
    Object& figure = climber.Spawn({.name = "Figure"});
    figure.Add<Lean>(3.0f, 15.0f);
    figure.Add<IdleMotion>({.period = 0.6f, .squash = 0.03f});
    return climber.Add<FTL_PlayerController>({
        .game = game,
        .ladder = MakeLadder(game.scene),
        .coll = climber.Add<Collider>({.shape = Box{0.62f, 0.68f}, .trigger = true}),
        .look = figure.Add<SkinLayer>({.symbol = "climber", .hitSymbol = "climber-hit", .shadow = kShadow}),
        .hitParticles = MakeScorch(climber),
    });
}

}  // namespace

void BuildFTL(Object& scene) {
    auto& difficulty = scene.Add<FTL_Difficulty>(kFTL_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "FTL", .background = {196, 147, 109}, .sting = kSting});

    const Velocity scroll = Along({-1, 0}, difficulty.speed);
    AddHouseFront(scene, scroll);
    ParticleSystem& embers = MakeEmbers(scene);
    AddTruck(scene);

    auto& player = MakeClimber(game);
    auto& windows = scene.Add<FTL_WindowSpawner>({
        .difficulty = difficulty,
        .player = player,
        .windows = {scene, FTL_WindowSpawner::pooledAmount, MakeWindow, scroll},
        .fireWindows = {scene, FTL_WindowSpawner::pooledAmount, MakeFireWindow, scroll},
    });
    game.controller.HoldUntilLoaded(windows, embers.object());

    difficulty.pushes = [&] {
        windows.SetDifficultyParas();
        embers.settings.speed = {difficulty.speed * 0.75f, difficulty.speed * 1.25f};
        SetMarblesSpeed(difficulty.speed);
    };
    game.reset.steps = [&] {
        // The climber goes back to the foot at y = -1.875, where the bottom row of a low column,
        // at -2, would meet it; the flag makes the next column a high one.
        windows.firstBatch = true;
        player.ResetPlayer();
        DisableByTag({Tag::enemy, Tag::marble});
    };
}

}  // namespace zomilo
