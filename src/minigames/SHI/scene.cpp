/*
 * Assembles the ship scene, in which water, islands and ripples move down past a ship that steers.
 * Water and islands share one drift helper and are handed to the spawner as pools, while the
 * ripples are carried by gravity. The difficulty is added first, since the other parts are built
 * on it. A push callback then sets the ship's drag and the pace of ripples and marbles, and a
 * reset callback restores the ship and the spawner.
 */
#include "minigames/SHI/player.h"
#include "minigames/SHI/spawner.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/SHI/art"};
const Sound kSting{"minigames/SHI/sting"};

constexpr Color kSeaColor{24, 174, 228};
// Until the curtain is open the ship only drifts, so it first lies further up than after a reset.
constexpr Vec2 kFirstStart{0, -2};

SHI_TileController& AddDrift(Object& tile, const SHI_Difficulty& difficulty) {
    return tile.Add<SHI_TileController>({.velocity = Along({0, -1}, difficulty.speed), .bounds = {.bottom = -5.5f}});
}

SpriteRenderer& MakeWater(Object& parent, const SHI_Difficulty& difficulty) {
    SpriteRenderer& water = SpawnSprite(parent, {.sprite = kArt["water"]}, {}, 30);
    AddDrift(water.object(), difficulty);
    return water;
}

SHI_TileController& MakeIsland(Object& parent, const SHI_Difficulty& difficulty) {
    // The enemy tag makes the ship treat contact as a hit. The circle is on the island itself and
    // the squash on its sprite, so the idle motion leaves the collision shape alone.
    Object& island = parent.Spawn({.name = "Island", .tag = Tag::enemy, .z = 5});
    island.Add<Collider>({.shape = Circle{0.6f}});
    SpawnSprite(island, {.sprite = kArt["island"]}).object().Add<IdleMotion>({.period = 2.2f, .squash = 0.015f});
    return AddDrift(island, difficulty);
}

// Marks that come and go on the water. Their gravity sweeps them along with it.
ParticleSystem& MakeRipples(Object& scene, std::string_view symbol, float rate, uint8_t alpha) {
    // With no speed of their own, the marks depend on the gravity set by each push. At 12 a second
    // and lives of 1 to 1.4 seconds, about 12 to 17 waves are out at once.
    return scene.Spawn({.name = "Ripples", .position = {0, 0.5f}, .z = 20})
        .Add<ParticleSystem>({
            .sprites = {kArt[symbol]},
            .rate = rate,
            .area = {9, 10},
            .speed = 0,
            .lifetime = {1, 1.4f},
            .size = {0.7f, 1.2f},
            .color = kWhite.WithAlpha(alpha),
            .sizeOverLife = {{0, 0}, {0.45f, 1, Ease::out}, {1, 0, Ease::in}},
            .prewarm = true,
        });
}

ParticleSystem& MakeFoam(Object& ship) {
    // The spread is 25 degrees to each side of 270, straight down. The foam hangs on the ship and
    // not on Figure, so hiding the figure leaves it running and ManageCollision has to stop it
    // separately.
    return ship.Spawn({.name = "Foam", .position = {0, -0.6f}, .z = 10})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-foam"]},
            .rate = 40,
            .area = {0.5f, 0.2f},
            .direction = {245, 295},
            .speed = {1.4f, 2.4f},
            .lifetime = {0.5f, 0.9f},
            .size = {0.7f, 1.4f},
            .color = kWhite.WithAlpha(210),
            .sizeOverLife = {{0.2f, 1}, {1, 0}},
            .gravity = 0.15f,
            .worldSpace = true,
        });
}

Object& MakeWreckage(Object& scene) {
    ParticleSystem::Def planks = Burst({kArt["particle-plank"]}, 16, {2, 7}, {0.9f, 1.4f});
    planks.size = {1.1f, 1.8f};
    planks.color = Color::Hex(0xa85a2a);
    planks.color2 = Color::Hex(0xffd9a0);
    return MakeExitParticles(scene, planks, "hull-hit");
}

SHI_PlayerController& MakeShip(const Minigame& game, const SHI_Difficulty& difficulty) {
    Object& ship = game.scene.Spawn({.name = "Ship", .tag = Tag::player, .position = kFirstStart});
    // Hull and sail both hang here, so a hit can hide them while the ship object and its
    // controller go on running.
    Object& figure = ship.Spawn({.name = "Figure"});
    figure.Add<SkinLayer>({.symbol = "hull"});
    figure.Add<IdleMotion>({.period = 1.1f, .squash = 0.025f});
    // The player reads this rotation back each frame as the steering angle, so nothing else may
    // turn the stick. The sail's idle motion is on a child and leaves it alone.
    Object& stick = figure.Spawn({.name = "Stick", .position = {0, -0.375f}, .z = -0.1f});
    Object& sail = stick.Spawn({.name = "Sail"});
    sail.Add<SkinLayer>({.symbol = "sail"});
    sail.Add<IdleMotion>({.period = 0.6f, .squash = 0.04f});

    return ship.Add<SHI_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        // With the sail in the middle, nothing but this drag ends a turn.
        .rb = ship.Add<Body>({.gravityScale = 0, .angularDrag = 3}),
        .coll = ship.Add<Collider>({.shape = Capsule{0.62f, 1.35f}}),
        .figure = figure,
        .shipStick = stick,
        .foamParticles = MakeFoam(ship),
        .hitParticles = MakeWreckage(game.scene),
    });
}

}  // namespace

void BuildSHI(Object& scene) {
    auto& difficulty = scene.Add<SHI_Difficulty>(kSHI_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "SHI", .background = kSeaColor, .sting = kSting, .stingVolume = 0.9f});

    AddBackdrop(scene, kArt["backdrop"]);
    ParticleSystem& waves = MakeRipples(scene, "particle-wave", 12, 150);
    ParticleSystem& glints = MakeRipples(scene, "particle-glint", 7, 220);
    auto& player = MakeShip(game, difficulty);
    Object& sea = scene.Spawn({.name = "Sea"});
    auto& spawner = sea.Add<SHI_Spawner>({
        .difficulty = difficulty,
        .water = {sea, SHI_Spawner::waterPooledAmount, MakeWater, difficulty},
        .islands = {sea, SHI_Spawner::islandsPooledAmount, MakeIsland, difficulty},
        .originalWaterColor = kSeaColor,
    });

    difficulty.pushes = [&] {
        player.SetDifficultyParas();
        // At speed 2.5 the gravity is 0.375.
        waves.settings.gravity = glints.settings.gravity = difficulty.speed * 0.15f;
        SetMarblesSpeed(difficulty.speed);
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        spawner.DoReset();
        // Marbles go last, so one that DoReset put out would be cleared too.
        DisableByTag({Tag::marble});
    };
}

}  // namespace zomilo
