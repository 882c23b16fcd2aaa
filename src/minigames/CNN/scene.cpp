/*
 * Builds the scene of the boat under the galleon's fire and ties its parts together. BuildCNN
 * makes the difficulty and the minigame first, as the later steps are handed one or both, then the
 * scenery, the galleon and the boat. The other functions build the single objects, and several of
 * them are factories that a pool calls for its members. Once all stands, two callbacks carry later
 * changes: one passes a new difficulty to the scenery, the other puts the play back to its start.
 */
#include "minigames/CNN/bay.h"
#include "minigames/CNN/player.h"
#include "minigames/CNN/volleys.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/CNN/art"};
const Sound kSting{"minigames/CNN/sting"};

// The height of the sea where the boat sails. What sinks below it is out of sight.
constexpr float kWaterline = -3.2f;
// The cannons sit 2 below this pivot, so shots leave at y = 1.25 - 2 = -0.75.
constexpr Vec2 kGalleonStart{0.1f, 1.25f};

// Two mountains of a far range. Each comes round again at one of the heights.
void AddMountains(Object& scene, const Sprite& sprite, const Velocity& velocity, std::array<float, 2> ys, float firstX,
                  float z) {
    // With firstX = -2.5 the pair starts at x = -2.5 and x = 4, both at the first of the two
    // heights.
    for (const float x : {firstX, firstX + 6.5f}) {
        SpawnSprite(scene, {.sprite = sprite}, {x, ys[0]}, z)
            .object()
            .Add<Wanderer>({
                .velocity = velocity,
                .bounds = {.right = 6},
                .comeBack =
                    [ys](Object& mountain) {
                        // Runs long after this function has returned, hence the copy of ys. The
                        // random x keeps the pair from holding the same gap on every round.
                        mountain.SetPosition({Random(-7, -6), RandomOf(ys)});
                    },
            });
    }
}

Object& MakeMount(Object& parent, const CNN_Difficulty& difficulty) {
    // Dividing by the drawn width on the sprite's own object makes the picture one unit wide, so
    // an x scale set on the mount itself is its width in units.
    constexpr float kDrawnWidth = 24;
    Object& mount = parent.Spawn({.name = "Mount", .z = 30});
    SpawnSprite(mount, {.sprite = kArt["mount"]}).object().SetScaleX(1 / kDrawnWidth);
    mount.Add<Drifter>({.velocity = Along({0.75f, 0}, difficulty.bg_elements_speed), .bounds = {.right = 7}});
    return mount;
}

Object& MakeWave(Object& parent, const CNN_Difficulty& difficulty) {
    Object& wave = parent.Spawn({.name = "Wave"});
    SpawnSprite(wave, {.sprite = kArt["wave"]}).object().Add<IdleMotion>({.bob = {0, 0.03f}, .squash = 0.15f});
    // The lower it is, the nearer, and the faster it passes.
    const Velocity drift = [&] { return Vec2{difficulty.bg_elements_speed * std::abs(wave.Y()), 0}; };
    // The drift is worked out afresh at each call, so a wave moved to another height takes the
    // pace of that height: at a bg_elements_speed of 0.5, a wave at y = -4 drifts at 2 units a
    // second. It refers to the difficulty, which must live as long as the wave.
    wave.Add<Drifter>({.velocity = drift, .bounds = {.right = 5}});
    return wave;
}

Object& MakeSplash(Object& parent) {
    // Smaller z is nearer: -4 puts the splash before the shots, which fly at -3.
    Object& splash = parent.Spawn({.name = "Splash", .z = -4});
    Object& crown = SpawnSprite(splash, {.sprite = kArt["splash"]}).object();
    // The crown shoots up to 1.3 of its height in 0.15 s, then spreads and sinks to a height of 0,
    // so nothing of it is left to see after the clip.
    AddClip(crown, {.length = 0.5f,
                    .tracks = {track::Scale(
                        crown, {{0, {0.5f, 0.2f}}, {0.15f, {1, 1.3f}, Ease::out}, {0.5f, {1.5f, 0}, Ease::in}})}});
    ParticleSystem::Def drops = Burst({kArt["drop"]}, 9, {4, 8}, {0.4f, 0.6f});
    drops.direction = {60, 120};
    drops.gravity = 2;
    splash.Add<ParticleSystem>(std::move(drops));
    // Must outlast both the clip, 0.5 s, and the longest-lived drops, 0.6 s.
    splash.Add<Lifetime>(1.0f);
    return splash;
}

void AddSea(Object& scene) {
    AddBackdrop(scene, kArt["sea"], 25);
    Object& surface = scene.Spawn({.name = "Sea", .position = {0, kWaterline}});
    // Deep enough for the fastest shot not to step over it.
    surface.Add<Collider>({.shape = Box{12, 2}, .offset = {0, -1.2f}, .trigger = true});
    // The splashes hang under the scene and not under the masked parent, or the waterline would
    // cut them off.
    surface.Add<CNN_SeaSplashController>(Pool<Object>(scene, CNN_SeaSplashController::pooledAmount, MakeSplash));
}

// A parent with the world's own coordinates, whose descendants are cut off at the waterline.
Object& MakeAboveWater(Object& scene) {
    constexpr float kSide = 12;
    // The middle is at -3.2 + 6 = 2.8, so the mask reaches from the waterline up to 8.8. That
    // takes in y = 7, where the shots begin to fall.
    const Vec2 center{0, kWaterline + kSide / 2};
    Object& mask = scene.Spawn({.name = "AboveWater", .position = center});
    mask.Add<SpriteMask>({.size = {kSide, kSide}});
    return mask.Spawn({.position = -center});
}

Object& MakeCannonball(Object& parent) {
    // The reset finds balls by this tag.
    Object& cannonball = parent.Spawn({.name = "Cannonball", .tag = Tag::enemy});
    cannonball.Add<Collider>({.shape = Circle{0.24f}});
    cannonball.Add<SpriteRenderer>({.sprite = kArt["cannonball"], .shadow = DropShadow{}});
    // Puffs in world space stay where they were let out, which draws the tail behind a moving
    // ball. At 60 a second and 0.16 s each, about ten show at a time.
    cannonball.Spawn({.name = "Trail", .z = 0.5f})
        .Add<ParticleSystem>({
            .sprites = {kArt["smoke"]},
            .rate = 60,
            .speed = 0.4f,
            .lifetime = 0.16f,
            .color = kWhite.WithAlpha(170),
            .sizeOverLife = {{0, 1.2f}, {1, 0.2f}},
            .worldSpace = true,
        });
    return cannonball;
}

Object& MakeMuzzleEffect(Object& parent) {
    Object& effect = parent.Spawn({.name = "Muzzle"});
    ParticleSystem::Def smoke = Burst({kArt["smoke"]}, 7, {1, 4}, {0.3f, 0.5f});
    // Up and to the left, around the course on which the shots rise.
    smoke.direction = {80, 170};
    effect.Add<ParticleSystem>(std::move(smoke));
    AddFlash(effect, kArt["muzzle-flash"], 0.2f, 1.4f);
    return effect;
}

CNN_BallSpawner& MakeGalleon(Object& parent, const Minigame& game, const CNN_Difficulty& difficulty) {
    using Spawner = CNN_BallSpawner;
    Object& galleon = parent.Spawn({.name = "Galleon", .position = kGalleonStart, .z = 5});
    Object& hull = SpawnSprite(galleon, {.sprite = kArt["galleon"]}).object();
    hull.Add<IdleMotion>({.period = 2.6f, .bob = {0, 0.05f}});
    const Pool<Object> muzzles(hull, Spawner::kCannons, MakeMuzzleEffect);
    // The order matters: the spawner switches on the effect with the same index as the cannon that
    // fired.
    for (size_t cannon = 0; cannon < muzzles.size(); ++cannon) {
        muzzles[cannon].SetLocalPosition(Vec2{Spawner::cannonsPosX[cannon], Spawner::kCannonsY} + Vec2{-0.2f, 0.3f});
    }
    // Three balls and the marble fill the four cannons exactly. LoadCannonballs searches until it
    // finds a free cannon for each ball, so a larger pool would keep it searching without end.
    return galleon.Add<Spawner>({
        .difficulty = difficulty,
        .reset = game.reset,
        .cannonballs = {galleon, Spawner::pooledAmount, MakeCannonball},
        .cannonParticles = muzzles,
    });
}

// The sail flaps lazily, and hard while the boat is steered.
Animator::Def SailAnimation(SkinLayer& look) {
    const auto flapping = [&](std::string name, float length) {
        return Animator::State{
            .name = std::move(name), .length = length, .loop = true, .events = look.FrameEvents({0, 1}, length / 2)};
    };
    // Forward and backwards have no transition between them. The way from one to the other leads
    // through idle, which needs both flags to be false.
    return {
        .states = {flapping("idle", 0.5f), flapping("forward", 0.14f), flapping("backwards", 0.22f)},
        .transitions =
            {
                {.to = "idle", .when = {{"forward", false}, {"backwards", false}}},
                {.from = "idle", .to = "forward", .when = {{"forward", true}}},
                {.from = "idle", .to = "backwards", .when = {{"backwards", true}}},
            },
    };
}

Object& MakeWake(Object& boat) {
    Object& wake = boat.Spawn({.name = "Wake", .position = {0, -0.33f}, .z = -1});
    wake.Add<ParticleSystem>({
        .sprites = {kArt["smoke"]},
        .rate = 30,
        .area = {0.9f, 0},
        .direction = 0,
        .speed = {1, 2.5f},
        .lifetime = {0.3f, 0.5f},
        .size = {0.3f, 0.6f},
        .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0}},
        .worldSpace = true,
    });
    return wake;
}

Object& MakeWreck(Object& scene) {
    ParticleSystem::Def splinters = Burst({kArt["splinter"]}, 24, {4, 11}, {0.6f, 1.1f});
    splinters.direction = {20, 160};
    splinters.gravity = 1.2f;
    Object& wreck = MakeHitParticles(scene, std::move(splinters));
    wreck.SetY(CNN_PlayerController::kStart.y);
    return wreck;
}

CNN_PlayerController& MakeBoat(Object& parent, const Minigame& game, Object& galleon) {
    Object& boat = parent.Spawn({.name = "Boat", .tag = Tag::player, .position = CNN_PlayerController::kStart});
    // Bobbing and leaning act on this child, so the collider on the boat itself stays level.
    Object& figure = boat.Spawn({.name = "Figure"});
    SkinLayer& look = figure.Add<SkinLayer>({.symbol = "boat", .frames = 2, .hitSymbol = "boat-hit"});
    figure.Add<IdleMotion>({.period = 1.1f, .bob = {0, 0.04f}});
    figure.Add<Lean>(-1.5f, 12.0f);
    // The wake belongs to the boat, and so follows it and is cut at the waterline. The wreck
    // belongs to the scene and does neither.
    return boat.Add<CNN_PlayerController>({
        .game = game,
        .coll = boat.Add<Collider>({.shape = Box{0.75f, 0.875f}, .offset = {0, 0.19f}}),
        .look = look,
        .animator = figure.Add<Animator>(SailAnimation(look)),
        .wake = MakeWake(boat),
        .hitParticles = MakeWreck(game.scene),
        .bigShip = galleon,
    });
}

}  // namespace

void BuildCNN(Object& scene) {
    auto& difficulty = scene.Add<CNN_Difficulty>(kCNN_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "CNN", .background = {125, 226, 255}, .sting = kSting});

    AddBackdrop(scene, kArt["backdrop"]);
    AddMountains(scene, kArt["mountain-1"], Along({0.7f, 0}, difficulty.bg_elements_speed), {-0.38f, -0.84f}, -2.5f,
                 35);
    // The farther range, at depth 40 against 35, passes at 0.4 of the speed against 0.7, which
    // gives the view its depth.
    AddMountains(scene, kArt["mountain-2"], Along({0.4f, 0}, difficulty.bg_elements_speed), {-0.25f, -0.31f}, -4, 40);
    AddSea(scene);
    auto& mounts = scene.Add<CNN_GroundMountSpawner>(
        difficulty, Pool<Object>(scene, CNN_GroundMountSpawner::pooledAmount, MakeMount, difficulty));
    Object& wavesContainer = scene.Spawn({.name = "Waves", .z = 10});
    auto& waves = scene.Add<CNN_WaveSpawner>(
        difficulty, Pool<Object>(wavesContainer, CNN_WaveSpawner::pooledAmount, MakeWave, difficulty));

    Object& aboveWater = MakeAboveWater(scene);
    auto& volleys = MakeGalleon(aboveWater, game, difficulty);
    auto& player = MakeBoat(aboveWater, game, volleys.object());
    game.controller.HoldUntilLoaded(waves, mounts, volleys);

    // Both callbacks run after this function has returned. What they capture are references to
    // components of the scene, which live on; a plain local such as game must not be used in them.
    difficulty.pushes = [&] {
        mounts.SetDifficultyParas();
        waves.SetDifficultyParas();
    };
    // Switching the shots off does not end their volley, which would fly on unseen. StartOver lets
    // a new one be fired as soon as the first delay has passed again.
    game.reset.steps = [&] {
        player.ResetPlayer();
        DisableByTag({Tag::enemy, Tag::marble});
        volleys.StartOver();
    };
}

}  // namespace zomilo
