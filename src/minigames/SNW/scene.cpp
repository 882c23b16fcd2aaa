/*
 * Builds the snowy slope with its rider, rocks, marbles and pennants. BuildSNW makes the pool of
 * rocks before the rider and the spawners, for each of them takes a copy, and the rider before the
 * spawners, which watch whether it is hit. The rider stays in place, so it is given the slope and
 * both snow streams to move instead.
 */
#include "minigames/SNW/pennants.h"
#include "minigames/SNW/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/SNW/art"};
const Sound kSting{"minigames/SNW/sting"};

// Pale, and on the same side as the marbles'.
constexpr DropShadow kSnowShadow{.offset = {-kShadowOffset, kShadowOffset}, .color = Color::Grey(147)};

TiledSprite& AddSlope(Object& scene, const SNW_Difficulty& difficulty) {
    Object& slope = scene.Spawn({.name = "Slope", .z = kBackdropDepth});
    const Velocity rising = Along({0, 1}, difficulty.scroll_speed);
    slope.Add<ScrollingLayer>({.sprite = kArt["backdrop"], .axes = ScrollingLayer::alongBoth, .velocity = rising});
    return slope.Get<TiledSprite>();
}

// Snow in the air over the slope, to the left (-1) or the right (1) of the rider.
ParticleSystem& AddSnow(Object& scene, float side) {
    // The band reaches from the middle to 12 units out on one side, the same width at which
    // MoveParticles wraps it round. The speed given here serves until the first push.
    return AddStream(scene, {.sprites = {kArt["flake"], kArt["flake"], kArt["ripple"]},
                             .heading = 90,
                             .rate = 14,
                             .speed = kSNW_Levels.levels[0].scroll_speed,
                             .band = {0, side * SNW_PlayerController::kParticlesWidth},
                             .z = 10});
}

SNW_PennantController& PutOnSlope(Object& item, const SNW_Difficulty& difficulty) {
    // Rocks and pennants leave at 5, so one placed at -5 crosses in 10 / 6, about 1.7 seconds, at
    // the first level.
    item.Add<Drifter>({.velocity = Along({0, 1}, difficulty.scroll_speed), .bounds = {.top = 5}});
    return item.Add<SNW_PennantController>();
}

SNW_PennantController& MakeRock(Object& parent, const SNW_Difficulty& difficulty) {
    // The tag makes it a hit for the board, a neighbour to sort against in OnEnable, and something
    // that the reset switches off.
    Object& rock = parent.Spawn({.name = "Rock", .tag = Tag::enemy});
    rock.Add<SpriteRenderer>({.sprite = kArt["rock"]});
    rock.Add<Collider>({.shape = Circle{0.59f}});
    return PutOnSlope(rock, difficulty);
}

SNW_PennantController& MakePennant(Object& parent, const SNW_Difficulty& difficulty, std::string_view symbol) {
    // It has no collider and isn't tagged as an enemy, so the rider can pass through it and rocks
    // don't sort themselves against it.
    Object& pennant = parent.Spawn({.name = "Pennant", .tag = Tag::prop, .z = -4});
    pennant.Add<SpriteRenderer>({.sprite = kArt[symbol]});
    return PutOnSlope(pennant, difficulty);
}

// The groove that the board cuts, and the powder that it throws up.
Object& MakeTrail(Object& sprite) {
    // A child of the tilting sprite, so that both streams start at the board however it leans.
    Object& trail = sprite.Spawn({.name = "Trail", .position = {0, 0.3f}, .z = 1});
    // At 6 units a second for 0.3 seconds the groove reaches 1.8 up the slope. That is also the
    // first level's scroll, so the marks seem to lie on the snow.
    trail.Add<ParticleSystem>({
        .sprites = {kArt["groove"]},
        .rate = 60,
        .direction = 90,
        .speed = 6,
        .lifetime = 0.3f,
        .worldSpace = true,
    });
    trail.Add<ParticleSystem>({
        .sprites = {kArt["powder"]},
        .rate = 40,
        .area = {0.5f, 0.6f},
        .direction = {55, 125},
        .speed = {3, 6},
        .lifetime = {0.2f, 0.35f},
        .size = {0.5f, 1},
        .sizeOverLife = {{0, 0.5f}, {0.4f, 1}, {1, 0, Ease::in}},
        .worldSpace = true,
    });
    return trail;
}

SNW_PlayerController& MakeRider(const Minigame& game, const SNW_Difficulty& difficulty, const SNW_RockCreator& rocks,
                                Object& leftSnow, Object& rightSnow) {
    Object& rider = game.scene.Spawn({.name = "Rider", .position = SNW_PlayerController::kStart});
    // The sprite tilts together with its shape, while the rider above it holds the position that
    // ResetPlayer sets. The idle sway sits one level lower, or it would be mixed into what Tilt
    // reads.
    Object& sprite = rider.Spawn({.name = "Sprite", .tag = Tag::player, .z = -2});
    Object& figure = sprite.Spawn({.name = "Figure"});
    figure.Add<IdleMotion>({.period = 0.45f, .sway = 2, .squash = 0.025f});
    auto& player = rider.Add<SNW_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .playerSprite = sprite,
        .coll = sprite.Add<Collider>({.shape = Capsule{0.68f, 1.3f}}),
        .look = figure.Add<SkinLayer>({.symbol = "rider", .hitSymbol = "rider-hit", .shadow = kSnowShadow}),
        .trailParticles = MakeTrail(sprite),
        .hitParticles = MakeHitParticles(game.scene, Burst({kArt["powder"]}, 30, {3, 10}, {0.6f, 1.1f})),
        .rockCreator = rocks,
        .slope = AddSlope(game.scene, difficulty),
        .bgParticles1 = leftSnow,
        .bgParticles2 = rightSnow,
    });
    // The shape is on the sprite and not on the rider, so its contacts have to be passed on from
    // here.
    sprite.Add<SNW_PlayerColliderController>(player);
    return player;
}

}  // namespace

void BuildSNW(Object& scene) {
    auto& difficulty = scene.Add<SNW_Difficulty>(kSNW_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "SNW", .background = Color::Grey(223), .sting = kSting});

    ParticleSystem& leftSnow = AddSnow(scene, -1);
    ParticleSystem& rightSnow = AddSnow(scene, 1);
    // The copies share the same twenty rocks, which is how steering can move rocks that either
    // spawner has placed.
    const SNW_RockCreator rocks({scene, SNW_RockCreator::pooledAmount, MakeRock, difficulty});
    auto& player = MakeRider(game, difficulty, rocks, leftSnow.object(), rightSnow.object());
    auto& marbles = scene.Add<SNW_MarbleSpawner>({difficulty, player, rocks});
    scene.Add<SNW_SpecialMarblesController>();
    auto& pennants = scene.Add<SNW_PennantSpawner>({
        .difficulty = difficulty,
        .player = player,
        .marbleSpawner = marbles,
        .rockCreator = rocks,
        .leftPennants = {scene, SNW_PennantSpawner::pooledAmount, MakePennant, difficulty, "pennant-left"},
        .rightPennants = {scene, SNW_PennantSpawner::pooledAmount, MakePennant, difficulty, "pennant-right"},
    });
    // The marble spawner sends its waves alone until this one is switched on. Its CreateMarble
    // serves the gates too.
    pennants.SetEnabled(false);
    game.controller.HoldUntilLoaded(marbles);

    difficulty.pushes = [&] {
        marbles.SetDifficultyParas();
        // The snow in the air outruns the slope: 6 to 8 at the first level, against 6.
        leftSnow.settings.speed = rightSnow.settings.speed = {difficulty.scroll_speed, difficulty.scroll_speed * 4 / 3};
        SetMarblesSpeed(difficulty.scroll_speed);
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        DisableByTag({Tag::enemy, Tag::marble});
    };
}

}  // namespace zomilo
