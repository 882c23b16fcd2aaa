/*
 * Builds the shaft in which the rat drops from platform to platform: scrolling walls, water,
 * pooled platforms, the rat and the effects for its two ways out. The platform and the rat are
 * each put together from nested objects, so that animation can turn or stretch the picture while
 * the colliders keep their shape. Animators and controllers are tied by the names of triggers and
 * flags, which must match on both sides. A change of level passes one speed to all that rises, and
 * a reset clears the shaft before it lays the starting pair.
 */
#include "minigames/RAT/platforms.h"
#include "minigames/RAT/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/RAT/art"};
const Sound kSting{"minigames/RAT/sting"};

// Seconds for which a fragile platform still carries the rat.
constexpr float kCrumbleTime = 0.3f;
constexpr float kPlatformHeight = 0.625f;
// From the rat's middle down to its feet.
constexpr float kFeet = 0.21875f;

// The mains at the sides are nearer than the walls, and pass faster.
constexpr float kNearPace = 1.25f;
constexpr float kMainX = 3.5625f;

void AddShaft(Object& scene, const RAT_Difficulty& difficulty) {
    const auto rising = [&](std::string_view symbol, float pace) {
        return ScrollingLayer::Def{kArt[symbol], ScrollingLayer::alongY, Along({0, pace}, difficulty.speed)};
    };
    AddBackdrop(scene, kArt["backdrop"]);
    scene.Spawn({.name = "Vaults", .z = 45}).Add<ScrollingLayer>(rising("vaults", 0.35f));
    // The masonry has a pace of 1 and so moves exactly with the platforms, as if they were part of
    // the wall; the vaults lag at 0.35 and look far off.
    AddFacingLayers(scene, rising("masonry", 1), 40, {0, 4});
    AddFacingLayers(scene, rising("main", kNearPace), 30, {0, 1.6f});
}

// The platforms come up between its two waves.
void AddWater(Object& scene) {
    const auto addWave = [&](std::string_view symbol, float speed, float z) {
        Object& wave = scene.Spawn({.name = "Water", .z = z});
        // The speed is captured by value, because the layer calls this function long after addWave
        // has returned.
        wave.Add<ScrollingLayer>({kArt[symbol], ScrollingLayer::alongX, [speed] { return Vec2{speed, 0}; }});
        wave.Add<IdleMotion>({.period = 1.7f, .bob = {0, 0.05f}});
    };
    addWave("water-far", -0.7f, 5);
    addWave("water-near", 1.1f, -2);
}

ParticleSystem& MakeBubbles(Object& scene) {
    // The first level's speed is only a beginning; the pushes in BuildRAT replace it.
    return AddStream(
        scene,
        {.sprites = {kArt["bg-bubble"]}, .heading = 90, .rate = 4, .speed = kRAT_Levels.levels[0].speed, .z = 35});
}

// The fittings share the pace of the mains and stand at their x, so they seem to be fixed to them.
ParticleSystem& MakeFittings(Object& scene, std::string_view symbol, float rate, float x) {
    return AddStream(scene, {.sprites = {kArt[symbol]},
                             .heading = 90,
                             .rate = rate,
                             .speed = kRAT_Levels.levels[0].speed * kNearPace,
                             .size = 1,
                             .band = x,
                             .z = 20});
}

ParticleSystem& MakeCrumbs(Object& platform) {
    ParticleSystem::Def crumbs = Burst({kArt["particle-crumb"]}, 10, {1, 4}, {0.3f, 0.5f});
    crumbs.area = {1.2f, 0.4f};
    crumbs.color = Color::Hex(0xffd98a);
    crumbs.color2 = Color::Hex(0xd99a45);
    crumbs.gravity = 1;
    // Crumbs that have broken off do not follow the platform when it rises or falls.
    crumbs.worldSpace = true;
    // Only the events of the crumble animation set them off, not the platform's return from the
    // pool.
    crumbs.playOnEnable = false;
    return platform.Add<ParticleSystem>(crumbs);
}

Animator::Def PlatformAnimation(RAT_PlatformController& platform, SpriteRenderer& look, ParticleSystem& crumbs) {
    // The rotation track matters although nothing turns: crumbling ends at -3 degrees, and a
    // platform used again must lie level.
    const auto still = [&](std::string name, std::string_view symbol) {
        return Animator::State{
            .name = std::move(name),
            .tracks = {track::Frames(look, {{0, kArt[symbol]}}), track::Rotation(look.object(), {{0, 0}})},
        };
    };
    const auto shed = [&crumbs] { crumbs.Play(); };
    // The platform stays solid while it shakes. At 0.3 s it sheds its second crumbs, and
    // DisableCollider then drops it from under the rat.
    const Animator::State crumble{
        .name = "crumble",
        .length = kCrumbleTime,
        .tracks = {track::Frames(look, {{0, kArt["platform-crumble-0"]}, {kCrumbleTime, kArt["platform-crumble-1"]}}),
                   track::Rotation(look.object(), {{0, 0}, {0.05f, 4}, {0.12f, -4}, {0.2f, 5}, {kCrumbleTime, -3}})},
        .events = {{0, shed}, {kCrumbleTime, shed}, {kCrumbleTime, [&platform] { platform.DisableCollider(); }}},
    };
    // These triggers are the ones that Fragile and OnTriggerEnter set by name.
    return {
        .states = {still("solid", "platform"), still("fragile", "platform-fragile"), crumble},
        .transitions = {{.to = "solid", .trigger = "resetSolid"},
                        {.to = "fragile", .trigger = "resetFragile"},
                        {.to = "crumble", .trigger = "crumble"}},
    };
}

RAT_PlatformController& MakePlatform(Object& parent, const RAT_Difficulty& difficulty) {
    constexpr float kWidth = RAT_PlatformController::kWidth;
    Object& slab = parent.Spawn({.name = "Platform", .tag = Tag::wall});
    // Added empty and defined further down, because the controller needs the animator and the
    // animation needs the controller.
    Animator& anim = slab.Add<Animator>();
    // The trigger is a strip 0.1 high, centred on the top edge. The feet of a standing rat are
    // exactly at that edge, so they reach into the strip while they merely touch the solid box.
    auto& platform = slab.Add<RAT_PlatformController>({
        .difficulty = difficulty,
        .col = {&slab.Add<Collider>({.shape = Box{kWidth, kPlatformHeight}}),
                &slab.Add<Collider>({.shape = Box{kWidth, 0.1f}, .offset = {0, kPlatformHeight / 2}, .trigger = true})},
        .anim = anim,
    });
    // The picture has an object of its own, so the shaking does not tilt the colliders.
    SpriteRenderer& look = SpawnSprite(slab, {.shadow = DropShadow{.behind = 0.1f}});
    anim.Define(PlatformAnimation(platform, look, MakeCrumbs(slab)));
    return platform;
}

// It stretches in a fall and squashes on landing, about its feet.
Animator::Def FallAnimation(Object& feet) {
    // Landing can follow only a fall, so a rat that starts out standing does not squash. The
    // falling flag is set by ManageGravity as soon as there is gravity.
    return {
        .states = {{.name = "stand", .tracks = {track::Scale(feet, {{0, {1, 1}}})}},
                   {.name = "fall",
                    .length = 0.15f,
                    .tracks = {track::Scale(feet, {{0, {1, 1}}, {0.15f, {0.88f, 1.2f}, Ease::out}})}},
                   {.name = "land",
                    .length = 0.25f,
                    .next = "stand",
                    .tracks = {track::Scale(feet, {{0, {1.3f, 0.65f}}, {0.25f, {1, 1}, Ease::outBack}})}}},
        .transitions = {{.to = "fall", .when = {{"falling", true}}},
                        {.from = "fall", .to = "land", .when = {{"falling", false}}}},
    };
}

// Thrown into the field from one of its edges.
Object& MakeSpray(Object& scene, std::string_view symbol, Color color, float direction) {
    // Naming the symbol twice makes it two of the three sprites to choose from, and the star the
    // third.
    ParticleSystem::Def bits = Burst({kArt[symbol], kArt[symbol], kArt["particle-star"]}, 24, {4, 11}, {0.6f, 1.1f});
    // A heading of 90 sprays from 30 to 150 degrees, up from the bottom edge; 270 sprays from 210
    // to 330, down from the top.
    bits.direction = {direction - 60, direction + 60};
    bits.size = {0.9f, 1.5f};
    bits.color = color;
    bits.color2 = kWhite;
    bits.gravity = 0.8f;
    return MakeExitParticles(scene, bits, "rat-hit");
}

RAT_PlayerController& MakeRat(const Minigame& game, const RAT_Difficulty& difficulty) {
    Object& rat = game.scene.Spawn({.name = "Rat", .tag = Tag::player, .position = RAT_PlayerController::kStart});
    // Put at the soles, so that scaling it leaves them on the platform. The figure is raised again
    // by the same kFeet, which brings it back to the rat's middle when nothing is scaled.
    Object& feet = rat.Spawn({.name = "Feet", .position = {0, -kFeet}, .z = -1});
    Object& chest = feet.Spawn({.name = "Chest"});
    // Breathing has its own object, apart from the one whose scale the animator drives.
    chest.Add<IdleMotion>({.period = 0.6f, .squash = 0.03f});
    // The collider is 0.6 high and its middle is 0.3 above the feet, so its bottom edge lies at
    // the soles. The rays in the player's code start from these same measures, so a new size here
    // needs new feelers there.
    return rat.Add<RAT_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .col = rat.Add<Collider>({.shape = Box{0.75f, 0.6f}, .offset = {-0.03125f, 0.3f - kFeet}}),
        .look = chest.Spawn({.name = "Figure", .position = {0, kFeet}}).Add<SkinLayer>({.symbol = "rat", .frames = 2}),
        .animator = feet.Add<Animator>(FallAnimation(feet)),
        .splash = MakeSpray(game.scene, "particle-drop", Color::Hex(0x5fe0d0), 90),
        .knock = MakeSpray(game.scene, "particle-crumb", Color::Hex(0x8aa4d8), 270),
    });
}

}  // namespace

void BuildRAT(Object& scene) {
    auto& difficulty = scene.Add<RAT_Difficulty>(kRAT_Levels);
    const Minigame game = AddMinigame(
        scene, difficulty, {.code = "RAT", .background = {138, 164, 216}, .sting = kSting, .stingVolume = 0.9f});

    AddShaft(scene, difficulty);
    AddWater(scene);
    ParticleSystem& bubbles = MakeBubbles(scene);
    ParticleSystem& valves = MakeFittings(scene, "bg-valve", 0.55f, -kMainX);
    ParticleSystem& gauges = MakeFittings(scene, "bg-gauge", 0.43f, kMainX);

    // Made here, ahead of the rat, and only then handed to the spawner: the platforms must move
    // before the rat does in every frame.
    Pool<RAT_PlatformController> platforms(scene, RAT_Spawner::platformPooledAmount, MakePlatform, difficulty);
    auto& player = MakeRat(game, difficulty);
    auto& spawner = scene.Add<RAT_Spawner>({.difficulty = difficulty, .player = player, .platforms = platforms});

    // Platforms read the speed for themselves. Marbles are given the same speed, or they would
    // drift off the platforms that they lie above.
    difficulty.pushes = [&] {
        SetParticlesSpeed(bubbles, difficulty.speed);
        SetParticlesSpeed(valves, difficulty.speed * kNearPace);
        SetParticlesSpeed(gauges, difficulty.speed * kNearPace);
        SetMarblesSpeed(difficulty.speed);
    };
    game.reset.steps = [&] {
        // This has to come first: the starting pair is tagged as wall too, and would be cleared
        // away if it were already laid.
        DisableByTag({Tag::wall, Tag::marble});
        spawner.InitialSpawn();
        player.ResetPlayer();
    };
}

}  // namespace zomilo
