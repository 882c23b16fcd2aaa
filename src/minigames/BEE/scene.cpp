/*
 * Builds the bee's scene: the scrolling meadow, the pollen, the bee and the pools of flowers and
 * plants. The makers of flowers and plants each put together one object for a pool and return the
 * component the pool hands out. One difficulty component sets the pace: whatever scrolls gets it
 * through Scroll, while its pushes carry it to the bee, the pollen and the marbles.
 */
#include "minigames/BEE/field.h"
#include "minigames/BEE/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/BEE/art"};
const Sound kSting{"minigames/BEE/sting"};

constexpr Color kShadowColor = Color::Grey(70);
constexpr DropShadow kShadow{.color = kShadowColor};
constexpr float kBeeDepth = -2;
// The ground lies below the blossoms, and goes by this many times slower.
constexpr float kGroundDistance = 1.1f;
constexpr Bounds kFieldBounds{.bottom = -5};

// A distance above 1 slows a layer down: at speed 2.2 the blossoms sink at 2.2 units a second, and
// the ground, at distance 1.1, at 2.
Velocity Scroll(const BEE_Difficulty& difficulty, float distance = 1) {
    return Along({0, -1 / distance}, difficulty.speed);
}

// At depth -1.5 the pollen passes over the blossoms at -1 and under the bee at -2.
ParticleSystem& AddPollen(Object& scene) {
    return AddStream(scene, {.sprites = {kArt["pollen"]},
                             .heading = 270,
                             .rate = 4,
                             .speed = 1.25f,
                             .color = Color::Hex(0xfffbd0, 220),
                             .z = kBeeDepth + 0.5f});
}

BEE_FlowerController& MakeFlower(Object& bed, const BEE_Difficulty& difficulty) {
    // An uneven round of the colours, which does not line up with the rows.
    static constexpr std::array kKinds{"flower", "flower-blue", "flower", "flower-pink", "flower-blue"};
    // Counts the flowers already in the bed, so it must come before the Spawn, and the bed may
    // hold nothing but flowers. The sixth flower finds five children, 5 % 5 = 0, and starts the
    // round again.
    const Sprite blossom = kArt[kKinds[bed.Children().size() % kKinds.size()]];
    Object& flower = bed.Spawn({.name = "Flower", .z = BEE_Spawner::z});
    SpawnSprite(flower, {.sprite = blossom}).object().Add<IdleMotion>({.period = 2.6f, .bob = {0.05f, 0}});
    return flower.Add<BEE_FlowerController>({.velocity = Scroll(difficulty), .bounds = kFieldBounds});
}

// Its distance must match that of the backdrop in BuildBEE, or these flowers would slide over the
// ground.
BEE_BgFlowerController& MakeBgFlower(Object& parent, const BEE_Difficulty& difficulty) {
    return SpawnSprite(parent, {.sprite = kArt["bg-flower"]})
        .object()
        .Add<BEE_BgFlowerController>({.velocity = Scroll(difficulty, kGroundDistance), .bounds = {.bottom = -6}});
}

// It pants while it waits, and chews once it has bitten. The teeth close in front of the bee.
Animator::Def JawAnimation(SpriteRenderer& head, Object& teeth) {
    // Both states set the picture, the teeth and the scale, so neither leaves a trace in the
    // other. Each loop ends on the scale it began with, which keeps it from jerking.
    Object& figure = head.object();
    return {
        .states = {{.name = "open",
                    .length = 0.7f,
                    .loop = true,
                    .tracks = {track::Frames(head, {{0, kArt["plant-open"]}}), track::Active(teeth, {{0, false}}),
                               track::Size(figure,
                                           {{0, 0.96f}, {0.2f, 1.06f, Ease::out}, {0.7f, 0.96f, Ease::inOut}})}},
                   {.name = "closed",
                    .length = 0.3f,
                    .loop = true,
                    .tracks = {track::Frames(head, {{0, kArt["plant-closed"]}}), track::Active(teeth, {{0, true}}),
                               track::Scale(figure, {{0, {1.3f, 1.05f}},
                                                     {0.15f, {1.15f, 1.25f}, Ease::inOut},
                                                     {0.3f, {1.3f, 1.05f}, Ease::inOut}})}}},
    };
}

BEE_PlantController& MakePlant(Object& parent, const BEE_Difficulty& difficulty) {
    Object& plant = parent.Spawn({.name = "Plant", .tag = Tag::enemy, .z = BEE_Spawner::z});
    // The circle is on the plant and not on the head, whose size the animation changes. With the
    // bee's radius of 0.32, the two touch once their centres are 0.695 apart.
    plant.Add<Collider>({.shape = Circle{0.375f}, .trigger = true});
    plant.Add<Drifter>({.velocity = Scroll(difficulty), .bounds = kFieldBounds});
    SpriteRenderer& head = SpawnSprite(plant, {.shadow = kShadow}, {}, -0.1f);
    // Depths add up from parent to child: -1 - 0.1 - 2 = -3.1 puts the teeth in front of the bee
    // at -2, while the head at -1.1 stays behind it.
    Object& teeth = SpawnSprite(head.object(), {.sprite = kArt["plant-teeth"]}, {}, kBeeDepth).object();
    return plant.Add<BEE_PlantController>(plant.Add<Animator>(JawAnimation(head, teeth)));
}

// Caught, it is squeezed between the plant's teeth.
Animator::Def FlightAnimation(Object& figure, SkinLayer& look, Object& trail) {
    return {
        .states = {{.name = "fly",
                    .length = 0.1f,
                    .loop = true,
                    .tracks = {track::Size(figure, {{0, 1}}), track::Active(trail, {{0, true}})},
                    .events = look.FrameEvents({0, 1}, 0.05f)},
                   {.name = "caught",
                    .length = 0.25f,
                    .tracks = {track::Size(figure, {{0, 1.3f}, {0.25f, 0.92f, Ease::outBack}}),
                               track::Active(trail, {{0, false}})}}},
    };
}

Object& MakeTrail(Object& bee) {
    Object& trail = bee.Spawn({.name = "Trail", .position = {0, -0.55f}, .z = 0.2f});
    // In world space the sparks stay where they were dropped while the bee turns away. At 14 a
    // second and 0.6 seconds each, about eight are alive at a time.
    trail.Add<ParticleSystem>({
        .sprites = {kArt["spark"]},
        .rate = 14,
        .speed = 0.2f,
        .lifetime = 0.6f,
        .size = 0.8f,
        .spin = {-180, 180},
        .color = Color::Hex(0xffc928),
        .sizeOverLife = {{0, 1}, {1, 0, Ease::in}},
        .worldSpace = true,
    });
    return trail;
}

BEE_PlayerController& MakeBee(const Minigame& game, const BEE_Difficulty& difficulty) {
    Object& bee =
        game.scene.Spawn({.name = "Bee", .tag = Tag::player, .position = BEE_PlayerController::kStart, .z = kBeeDepth});
    Object& figure = bee.Spawn({.name = "Figure"});
    // It flies high above the flowers.
    const DropShadow shadow{.offset = kShadow.offset * 2.0f, .color = kShadowColor};
    SkinLayer& look = figure.Add<SkinLayer>({.symbol = "bee", .frames = 2, .hitSymbol = "bee-hit", .shadow = shadow});

    ParticleSystem::Def leaves = Burst({kArt["leaf"]}, 18);
    leaves.color = Color::Hex(0x1f7a4d);
    leaves.color2 = Color::Hex(0xe0284f);
    // Body and collider sit on the bee, skin and animator on the figure inside it, so the squeeze
    // leaves the hit circle alone. The exit effect belongs to the scene, because it is shown at a
    // place and not on the bee.
    return bee.Add<BEE_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .rb = bee.Add<Body>({.kinematic = true}),
        .coll = bee.Add<Collider>({.shape = Circle{0.32f}, .trigger = true}),
        .look = look,
        .animator = figure.Add<Animator>(FlightAnimation(figure, look, MakeTrail(bee))),
        .hitParticles = MakeHitParticles(bee, leaves),
        .exitParticles = MakeExitParticles(game.scene, Burst({kArt["pollen"], kArt["spark"]}, 20), "bee-hit"),
    });
}

}  // namespace

void BuildBEE(Object& scene) {
    auto& difficulty = scene.Add<BEE_Difficulty>(kBEE_Levels);
    const Minigame game = AddMinigame(
        scene, difficulty, {.code = "BEE", .background = {185, 232, 89}, .sting = kSting, .stingVolume = 0.9f});

    scene.Spawn({.name = "Meadow", .z = kBackdropDepth})
        .Add<ScrollingLayer>({
            .sprite = kArt["backdrop"],
            .axes = ScrollingLayer::alongY,
            .velocity = Scroll(difficulty, kGroundDistance),
        });
    ParticleSystem& pollen = AddPollen(scene);

    auto& player = MakeBee(game, difficulty);
    auto& field = scene.Add<BEE_Spawner>({
        .difficulty = difficulty,
        .flowers = {scene.Spawn({.name = "Flowers"}), BEE_Spawner::flowersPooledAmount, MakeFlower, difficulty},
        .plants = {scene, BEE_Spawner::plantsPooledAmount, MakePlant, difficulty},
        .bgFlowers = {scene, BEE_Spawner::bgFlowersPooledAmount, MakeBgFlower, difficulty},
        .shadowColor = kShadowColor,
    });

    // These steps run after BuildBEE has returned, so they may capture only references to
    // components of the scene, never a plain local.
    difficulty.pushes = [&] {
        player.UpdateDifficulty();
        pollen.settings.speed = {1.25f * difficulty.speed, 2 * difficulty.speed};
        SetMarblesSpeed(difficulty.speed);
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        field.DoReset();
        DisableByTag({Tag::marble});
    };
}

}  // namespace zomilo
