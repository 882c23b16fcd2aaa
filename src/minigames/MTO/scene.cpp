/*
 * Puts the space scene together: a ship that fires, meteors that burst into fragments, and two
 * layers of stars. A pool is handed to the thing that draws on it, so explosions are made before
 * fragments and fragments before meteors. The spawner and the stars read the level from one
 * difficulty component, whose callback passes changes on. The tags given here decide what hurts
 * what and what a reset clears.
 */
#include "minigames/MTO/meteors.h"
#include "minigames/MTO/player.h"
#include "minigames/MTO/stars.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/MTO/art"};
const Sound kSting{"minigames/MTO/sting"};

// Bullets start inside the ship.
constexpr Layers kShipLayer = Layer(1);

// With the forces of the table, a bullet flies at 20 units a second, and meteors and fragments at 4 to 6.
constexpr float kBulletMass = 3.3f;
constexpr float kMeteorMass = 16.7f;
// Shatter gives a fragment a quarter of the meteor's force, and it has about a quarter of the
// mass, 4.2 to 16.7, so both fly at like speeds.
constexpr float kMinimeteorMass = 4.2f;

// Wider than the field, for the ship shifts them.
ParticleSystem& MakeStars(Object& scene, std::string_view symbol, float z) {
    // Speed, lifetime and rate are left out, since MTO_StartsParticlesController writes them from
    // the table.
    ParticleSystem& stars = AddStream(
        scene,
        {.sprites = {kArt[symbol]}, .heading = 270, .color = Color::Hex(0xbfe3ff, 200), .band = {-5, 5}, .z = z});
    stars.settings.color2 = Color::Hex(0xfff2c4);
    return stars;
}

// Size scales the object and the numbers of particles alike: at 1 there are 10 puffs and 12 sparks
// and bits of debris, at 0.5 only 5 and 6.
Object& MakeExplosion(Object& parent, float size) {
    Object& explosion = parent.Spawn({.name = "Explosion", .scale = {size, size}});
    ParticleSystem::Def smoke = Burst({kArt["puff"]}, int(10 * size), {2, 4});
    smoke.color = Color::Hex(0xffd27a);
    smoke.color2 = Color::Hex(0xff7a45);
    explosion.Add<ParticleSystem>(smoke);
    explosion.Add<ParticleSystem>(Burst({kArt["debris"], kArt["spark"]}, int(12 * size), {4, 9}));
    AddFlash(explosion, kArt["blast"], 0.25f, 1.2f);
    explosion.Add<Lifetime>(1.0f);
    return explosion;
}

MTO_MinimeteorController& MakeMinimeteor(Object& parent, const Pool<Object>& explosions) {
    // As an enemy it costs the ship a hit, takes life from a meteor it touches below kHighestClash
    // and is cleared by a reset. The spin is on the picture, apart from the body.
    Object& fragment = parent.Spawn({.name = "Minimeteor", .tag = Tag::enemy});
    SpawnSprite(fragment, {.sprite = kArt["minimeteor"], .shadow = DropShadow{}})
        .object()
        .Add<IdleMotion>({.spin = 300});
    return fragment.Add<MTO_MinimeteorController>({
        .rb = fragment.Add<Body>({.mass = kMinimeteorMass, .gravityScale = 0}),
        .coll = fragment.Add<Collider>({.shape = Circle{0.23f}}),
        .explosions = explosions,
    });
}

MTO_MeteorController& MakeMeteor(Object& parent, const Pool<MTO_MinimeteorController>& minimeteors,
                                 const Pool<Object>& explosions) {
    Object& meteor = parent.Spawn({.name = "Meteor", .tag = Tag::enemy});
    meteor.Add<Collider>({.shape = Circle{0.63f}, .friction = 0.05f, .restitution = 0.1f});
    // The controller turns and stretches this object with the velocity, so the flicker sits on the
    // picture inside it.
    Object& tail = meteor.Spawn({.name = "Tail", .z = 0.5f});
    SpawnSprite(tail, {.sprite = kArt["meteor-tail"]}).object().Add<IdleMotion>({.period = 0.17f, .squash = 0.05f});
    return meteor.Add<MTO_MeteorController>({
        .rb = meteor.Add<Body>({.mass = kMeteorMass, .gravityScale = 0}),
        .sr = meteor.Add<SpriteRenderer>({.sprite = kArt["meteor"], .shadow = DropShadow{}}),
        .tail = tail,
        .minimeteors = minimeteors,
        .explosions = explosions,
    });
}

MTO_MeteorSpawner& MakeMeteorSpawner(Object& scene, const MTO_Difficulty& difficulty, const PlayerController& player) {
    using Spawner = MTO_MeteorSpawner;
    Object& sky = scene.Spawn({.name = "Meteors"});
    const Pool<Object> explosions(sky, Spawner::meteorExplosionParticlesPooledAmount, MakeExplosion, 1.0f);
    const Pool<Object> smallExplosions(sky, Spawner::minimeteorExplosionParticlesPooledAmount, MakeExplosion, 0.5f);
    // All meteors share these. A burst takes three, so 35 cover eleven bursts at a time; when they
    // run out, Shatter leaves fragments out.
    const Pool<MTO_MinimeteorController> minimeteors(sky, Spawner::minimeteorsPooledAmount, MakeMinimeteor,
                                                     smallExplosions);
    return sky.Add<Spawner>({
        .difficulty = difficulty,
        .player = player,
        .meteors = {sky, Spawner::pooledAmount, MakeMeteor, minimeteors, explosions},
    });
}

MTO_BulletController& MakeBullet(Object& parent) {
    Object& bullet = parent.Spawn({.name = "Bullet", .tag = Tag::bullet});
    bullet.Add<SpriteRenderer>({.sprite = kArt["bullet"]});
    bullet.Add<Collider>({.shape = Circle{0.13f}, .ignores = kShipLayer});
    // A marble does not stop a bullet, and without freezeRotation a touch could set it turning.
    return bullet.Add<MTO_BulletController>(
        bullet.Add<Body>({.mass = kBulletMass, .gravityScale = 0, .freezeRotation = true}));
}

Object& MakeFlame(Object& figure) {
    SpriteRenderer& flame = SpawnSprite(figure, {}, {0, -0.5f}, 0.1f);
    AddFrameLoop(flame, kArt.Frames("flame", 3), 0.05f);
    return flame.object();
}

// The controller narrows the ship object while it steers, so Lean works on the figure below it.
// Bullets belong to the scene, not the ship, and so do not follow it sideways.
MTO_PlayerController& MakeShip(const Minigame& game, Object& nearStars, Object& farStars) {
    Object& ship = game.scene.Spawn({.name = "Ship", .tag = Tag::player, .position = MTO_PlayerController::kStart});
    Object& figure = ship.Spawn({.name = "Figure", .z = -0.5f});
    figure.Add<Lean>(2.0f, 12.0f);
    return ship.Add<MTO_PlayerController>({
        .game = game,
        .coll = ship.Add<Collider>({.shape = Circle{0.4f}, .layer = kShipLayer}),
        .look = figure.Add<SkinLayer>({.symbol = "ship", .hitSymbol = "ship-hit"}),
        .flame = MakeFlame(figure),
        .bulletSpawner = ship.Add<MTO_BulletSpawner>(
            Pool<MTO_BulletController>(game.scene, MTO_BulletSpawner::pooledAmount, MakeBullet)),
        .hitParticles = MakeHitParticles(game.scene, Burst({kArt["puff"], kArt["debris"], kArt["spark"]}, 20)),
        .bgParticles1 = nearStars,
        .bgParticles2 = farStars,
    });
}

}  // namespace

void BuildMTO(Object& scene) {
    auto& difficulty = scene.Add<MTO_Difficulty>(kMTO_Levels);
    const Minigame game = AddMinigame(scene, difficulty, {.code = "MTO", .background = {35, 59, 100}, .sting = kSting});

    AddBackdrop(scene, kArt["backdrop"]);
    ParticleSystem& nearStars = MakeStars(scene, "star-near", 10);
    ParticleSystem& farStars = MakeStars(scene, "star-far", 20);
    // Holds references to the fields, not their values, so each SetDifficultyParas reads the level
    // then in force. The first row's speed of 3 gives stars 1.5 to 3.
    auto& nearPace = nearStars.object().Add<MTO_StartsParticlesController>(
        {nearStars, difficulty.bg_speed_1, difficulty.bg_startLifetime_1, difficulty.bg_rateOverTime_1});
    auto& farPace = farStars.object().Add<MTO_StartsParticlesController>(
        {farStars, difficulty.bg_speed_2, difficulty.bg_startLifetime_2, difficulty.bg_rateOverTime_2});

    auto& player = MakeShip(game, nearStars.object(), farStars.object());
    auto& meteors = MakeMeteorSpawner(scene, difficulty, player);
    game.controller.HoldUntilLoaded(nearStars.object(), farStars.object(), meteors);

    // A meteor's force and life need no push, as LaunchMeteor reads them at each launch.
    difficulty.pushes = [&] {
        meteors.SetDifficultyParas();
        nearPace.SetDifficultyParas();
        farPace.SetDifficultyParas();
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        DisableByTag({Tag::bullet, Tag::enemy, Tag::marble});
    };
}

}  // namespace zomilo
