/*
 * Puts together the sky, the moon on its pivot, the dish and the missile pools, and ties them to
 * the level and to the reset. The player comes before the dish and the spawner because both keep a
 * reference to it. Much of the behaviour is set by the object tree: what hangs under the pivot or
 * the dish is carried around with it, and the tag on an object decides whether touching it hurts
 * the moon.
 */
#include "minigames/PLA/dish.h"
#include "minigames/PLA/missiles.h"
#include "minigames/PLA/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/PLA/art"};
const Sound kSting{"minigames/PLA/sting"};

constexpr float kOrbit = 3.2f;
// From the planet's centre.
constexpr float kMuzzle = 1.9f;
constexpr float kBeamSeconds = 0.6f;

// Front to back, behind the moon at 0.
constexpr float kPlanetDepth = 1;
constexpr float kDishDepth = 2;
constexpr float kMissileDepth = 3;

// A cloud drifts right until it passes x = 6, then comes back at x = -6 at a new height drawn from
// rangeY.
void AddCloud(Object& scene, std::string_view symbol, Vec2 position, float speed, Range rangeY) {
    constexpr float resetX = -6;
    SpawnSprite(scene, {.sprite = kArt[symbol]}, position, 30)
        .object()
        .Add<Wanderer>({
            .velocity =
                [speed] {
                    return Vec2{speed, 0};
                },
            .bounds = {.right = -resetX},
            .comeBack =
                [rangeY](Object& cloud) {
                    cloud.SetPosition({resetX, Random(rangeY)});
                },
        });
}

void AddSky(Object& scene) {
    AddBackdrop(scene, kArt["backdrop"]);
    AddCloud(scene, "cloud-0", {-2.5f, 2.6f}, 0.5f, {1.5f, 3.6f});
    AddCloud(scene, "cloud-1", {2.6f, 0.8f}, 0.8f, {-1, 1.5f});
    AddCloud(scene, "cloud-0", {1.5f, -3}, 0.4f, {-3.6f, -2});
    AddCloud(scene, "cloud-1", {-4, -1.6f}, 0.7f, {-2.5f, 0});
    AddBackdrop(scene, kArt["orbit"], 10);
    SpawnSprite(scene, {.sprite = kArt["planet"], .shadow = DropShadow{.behind = kMissileDepth}}, {}, kPlanetDepth)
        .object()
        .Add<IdleMotion>({.period = 2.4f, .sway = 3, .squash = 0.012f});
}

// No speed is set here: BuildPLA's push fills it in from the level, so the two belong together.
ParticleSystem& MakeStars(Object& scene) {
    return AddStream(scene, {.sprites = {kArt["particle-star"]},
                             .rate = 4,
                             .size = {0.35f, 0.8f},
                             .spin = {-90, 90},
                             .color = Color::Hex(0xbfe3ff, 170),
                             .z = 20});
}

// Flame and smoke share this one parent, so the missile's controller lights or puts out both with
// a single SetActive.
Object& MakeExhaust(Object& missile) {
    Object& exhaust = missile.Spawn({.name = "Exhaust", .z = 0.1f});
    SpawnSprite(exhaust, {.sprite = kArt["flame"]}).object().Add<IdleMotion>({.period = 0.1f, .squash = 0.1f});
    exhaust.Spawn({.name = "Smoke", .position = {0, -0.6f}, .z = 0.1f})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-smoke"]},
            .rate = 40,
            .direction = {240, 300},
            .speed = {0.3f, 1},
            .lifetime = {0.15f, 0.3f},
            .size = {0.8f, 1.4f},
            .color = Color::Hex(0xd8d2f0, 190),
            .sizeOverLife = {{0.3f, 1}, {1, 0}},
            .worldSpace = true,
        });
    return exhaust;
}

// The pools are given this function to make their missiles; the arguments listed after it in
// BuildPLA arrive here as difficulty, player and chase, so their order must match.
PLA_MissileController& MakeMissile(Object& parent, const PLA_Difficulty& difficulty, const PlayerController& player,
                                   bool chase) {
    Object& missile = parent.Spawn({.name = "Missile", .tag = Tag::enemy, .z = kMissileDepth});
    missile.Add<SpriteRenderer>({.sprite = kArt[chase ? "chaser" : "missile"], .shadow = DropShadow{}});
    missile.Add<Collider>({.shape = Capsule{0.27f, 0.72f}, .offset = {0, 0.05f}, .trigger = true});
    return missile.Add<PLA_MissileController>({difficulty, player, chase, MakeExhaust(missile)});
}

// A glow swells at the muzzle while a line shows the aim; then the beam flares, burns and dies.
Animator::Def ShotAnimation(Object& dish) {
    SpriteRenderer& bowl = SpawnSprite(dish, {.shadow = DropShadow{}});
    Object& aim = SpawnSprite(dish, {.sprite = kArt["beam-aim"]}, {}, 0.1f).object();
    Object& beam = SpawnSprite(dish, {.sprite = kArt["beam"]}, {}, -0.1f).object();
    Object& glow = SpawnSprite(dish, {.sprite = kArt["charge"]}, {0, kMuzzle}, -0.2f).object();
    glow.Add<IdleMotion>({.spin = 400});
    // The beam's deadly part is a box 5 long whose centre lies 2.5 beyond the muzzle, at 4.4, so
    // it reaches from 1.9 to 6.9 from the planet's centre. As a child of the dish it swings with
    // it.
    auto& burn = dish.Spawn({.name = "Burn", .tag = Tag::enemy})
                     .Add<Collider>({.shape = Box{0.35f, 5}, .offset = {0, kMuzzle + 2.5f}, .trigger = true});

    // Each state sets the bowl, aim, beam, glow and collider outright, so one that is cut short,
    // by "cancel" during "fire" for instance, leaves no beam burning. For "charge", aims is true
    // and fires false: aim and glow on, beam and collider off.
    const auto shows = [&](int frame, bool aims, bool fires, std::vector<Track> tracks) {
        tracks.insert(tracks.end(), {track::Frames(bowl, {{0, kArt.Frames("dish", 2)[size_t(frame)]}}),
                                     track::Active(aim, {{0, aims}}), track::Active(beam, {{0, fires}}),
                                     track::Active(glow, {{0, aims || fires}}), track::Enabled(burn, {{0, fires}})});
        return tracks;
    };
    constexpr float kCharge = PLA_DishController::kChargeTime;
    // The glow grows to 1.1 by 1.35 seconds and shrinks to 0.5 in the last 0.15, a cue that the
    // beam is due.
    const Track swell = track::Size(glow, {{0, 0}, {kCharge - 0.15f, 1.1f}, {kCharge, 0.5f, Ease::in}});
    // The aim line fades in, holds, then dips to 0.2 at 1.1 and 1.3 seconds: two blinks before the
    // shot at 1.5.
    const Track warn =
        track::Opacity(aim, {{0, 0}, {0.5f, 1}, {1.05f, 1}, {1.1f, 0.2f}, {1.2f, 1}, {1.3f, 0.2f}, {1.4f, 1}});
    const Track flare =
        track::Scale(beam, {{0, {1.6f, 1}}, {0.45f, {1, 1}, Ease::outElastic}, {kBeamSeconds, {0.3f, 1}, Ease::in}});
    const Track fade = track::Size(glow, {{0, 1.5f}, {kBeamSeconds, 0.4f, Ease::in}});
    // One "shoot" runs through charge, fire and back to idle by .next alone. The length of
    // "charge" is the same kChargeTime that delays the dish's shoot sound, which keeps beam and
    // sound together.
    return {
        .states =
            {{.name = "idle", .tracks = shows(0, false, false, {})},
             {.name = "charge", .length = kCharge, .next = "fire", .tracks = shows(1, true, false, {swell, warn})},
             {.name = "fire", .length = kBeamSeconds, .next = "idle", .tracks = shows(1, false, true, {flare, fade})}},
        .transitions = {{.to = "idle", .trigger = "cancel"}, {.to = "charge", .trigger = "shoot"}},
    };
}

PLA_DishController& MakeDish(Object& scene, const PLA_Difficulty& difficulty, const PlayerController& player) {
    // At -90 the dish's own up, along which the beam lies, points right.
    Object& dish = scene.Spawn({.name = "Dish", .z = kDishDepth, .rotation = PLA_DishController::kStartAngle});
    return dish.Add<PLA_DishController>({difficulty, player, dish.Add<Animator>(ShotAnimation(dish))});
}

// The moon pops into being, and leaves a trail of dust.
Object& MakeMoonFigure(Object& moon) {
    Object& figure = moon.Spawn({.name = "Figure"});
    AddClip(figure, {.length = 0.3f, .tracks = {track::Size(figure, {{0, 0.3f}, {0.3f, 1.1f, Ease::outBack}})}});
    figure.Add<Lean>(2.5f, 22.0f);
    figure.Spawn({.name = "Look"}).Add<SkinLayer>({.symbol = "moon"}).object().Add<IdleMotion>({.squash = 0.04f});
    figure.Spawn({.name = "Trail", .z = 5})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-star"]},
            .rate = 30,
            .area = {0.35f, 0.35f},
            .speed = 0.1f,
            .lifetime = {0.3f, 0.5f},
            .size = {0.5f, 1},
            .color = Color::Hex(0xfff2c4),
            .sizeOverLife = {{0, 1}, {1, 0}},
            .worldSpace = true,
        });
    return figure;
}

PLA_PlayerController& MakeMoon(const Minigame& game) {
    Object& pivot = game.scene.Spawn({.name = "Pivot", .rotation = PLA_PlayerController::kStartAngle});
    // The moon hangs 3.2 above the pivot, whose start angle of -45 carries it to the upper right,
    // near (2.26, 2.26). Turning the pivot alone moves it along the orbit.
    Object& moon = pivot.Spawn({.name = "Moon", .tag = Tag::player, .position = {0, kOrbit}});
    // The burst hangs from the scene and not from the moon's figure, which a hit switches off.
    Object& burst = MakeHitParticles(game.scene, Burst({kArt["particle-chip"]}, 24, {3, 9}, {0.6f, 1.2f}));
    auto& player = pivot.Add<PLA_PlayerController>({
        .game = game,
        .moon = moon,
        .figure = MakeMoonFigure(moon),
        .coll = moon.Add<Collider>({.shape = Circle{0.34f}, .trigger = true}),
        .hitParticles = burst,
        .dust = burst.Spawn({}).Add<ParticleSystem>(Burst({kArt["particle-smoke"]}, 18, {1, 3}, {0.7f, 1.3f})).object(),
        .deceleration = 4,
    });
    moon.Add<PLA_MoonController>(player);
    return player;
}

}  // namespace

void BuildPLA(Object& scene) {
    auto& difficulty = scene.Add<PLA_Difficulty>(kPLA_Levels);
    const Minigame game = AddMinigame(
        scene, difficulty, {.code = "PLA", .background = {35, 59, 100}, .sting = kSting, .stingVolume = 0.9f});

    AddSky(scene);
    ParticleSystem& stars = MakeStars(scene);

    auto& player = MakeMoon(game);
    auto& dish = MakeDish(scene, difficulty, player);
    auto& spawner = scene.Add<PLA_Spawner>({
        .difficulty = difficulty,
        .player = player,
        .missiles = {scene, PLA_Spawner::missilePooledAmount, MakeMissile, difficulty, player, false},
        .chasers = {scene, PLA_Spawner::missile2PooledAmount, MakeMissile, difficulty, player, true},
    });

    // Stars fly at half to all of bgSpeed: 1 to 2 units a second on a bgSpeed of 2.
    difficulty.pushes = [&] { stars.settings.speed = {difficulty.bgSpeed / 2, difficulty.bgSpeed}; };
    game.reset.steps = [&] {
        player.ResetPlayer();
        spawner.DoReset();
        dish.DoReset();
        DisableByTag({Tag::marble});
    };
}

}  // namespace zomilo
