/*
 * Builds the helicopter scene and wires its parts together. BuildHEL adds the difficulty first,
 * because the minigame, city, player and spawner are all handed a reference to it. The helper
 * functions each build one piece under the object they are given, and most return the part that
 * the caller connects further. Two callbacks set at the end act across the pieces: one passes the
 * current speed on to wind and marbles, the other puts the player back and clears the field.
 */
#include "minigames/HEL/city.h"
#include "minigames/HEL/player.h"
#include "minigames/HEL/spawner.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/HEL/art"};
const Sound kSting{"minigames/HEL/sting"};

constexpr int kClouds = 4;
constexpr int kBuildings = 6;
// Each tower starts somewhere on a plot of its own.
constexpr float kFirstPlot = -5;
constexpr float kPlotWidth = 2;

void AddCity(Object& scene, const HEL_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    for (int i = 0; i < kClouds; ++i) {
        Object& cloud = SpawnSprite(scene, {.sprite = kArt["cloud"], .flipX = i % 2 == 1}, {}, 30).object();
        // The four scales are 1, 0.88, 0.76 and 0.64.
        cloud.SetScale(1 - 0.12f * float(i));
        // The cloud needs no position here, because its controller draws one in Start.
        cloud.Add<HEL_CloudController>(difficulty);
    }
    // The towers take these sprites in turn. The list must not be empty, as its size is the
    // divisor below.
    const std::vector<Sprite> towers = kArt.Frames("building", 3);
    for (size_t i = 0; i < kBuildings; ++i) {
        // A tower starts in the left half of its plot, which keeps neighbours at least 1 unit
        // apart: the first stands between -5 and -4, the second between -3 and -2, the last
        // between 5 and 6.
        const float plot = kFirstPlot + kPlotWidth * float(i);
        SpawnSprite(scene, {.sprite = towers[i % towers.size()]}, {}, 20)
            .object()
            .Add<HEL_BuildingController>(HEL_Building(difficulty, {plot, plot + kPlotWidth / 2}));
    }
}

// The speed given here is a starting value, which the difficulty's push in BuildHEL replaces.
ParticleSystem& MakeWind(Object& scene) {
    return AddStream(scene, {.sprites = {kArt["particle-wind"]},
                             .heading = 180,
                             .rate = 2.5f,
                             .speed = 1.5f,
                             .color = kWhite.WithAlpha(170),
                             .band = {-3, 4},
                             .z = 10});
}

HEL_BallController& MakeBall(Object& parent, const HEL_Difficulty& difficulty) {
    // The enemy tag does two jobs: the player takes contact with it as a hit, and the reset finds
    // the balls by it.
    Object& ball = parent.Spawn({.name = "Ball", .tag = Tag::enemy, .z = -1});
    ball.Add<Collider>({.shape = Circle{0.34f}});
    // The idle motion sits on the sprite's own object, so bobbing and swaying leave the ball's
    // collider and path alone.
    SpawnSprite(ball, {.sprite = kArt["ball"], .shadow = DropShadow{}})
        .object()
        .Add<IdleMotion>({.period = 1.1f, .bob = {0, 0.03f}, .sway = 16});
    return ball.Add<HEL_BallController>({.velocity = Along({-1, 0}, difficulty.speed), .bounds = {.left = -5}});
}

HEL_CraneArmController& MakeCraneArm(Object& parent, const HEL_Difficulty& difficulty) {
    Object& arm = parent.Spawn({.name = "CraneArm", .tag = Tag::enemy});
    arm.Add<SpriteRenderer>({.sprite = kArt["crane-arm"], .shadow = DropShadow{}});
    arm.Add<Collider>({.shape = Box{3.7f, 0.38f}, .offset = {2.1f, 0.73f}});
    // Arms go at seven eighths of the balls' pace, 1.75 units a second at speed 2. The collider's
    // centre lies 2.1 to the right of the origin, so the origin must travel well past the balls'
    // limit of -5 before the arm is out of the field.
    return arm.Add<HEL_CraneArmController>({.velocity = Along({-0.875f, 0}, difficulty.speed), .bounds = {.left = -9}});
}

Object& MakeSmoke(Object& helicopter) {
    // Starts switched off, and the wreck animation turns it on. It hangs from the helicopter and
    // not from the hull, which that animation spins.
    Object& smoke = helicopter.Spawn({.name = "Smoke", .z = 0.1f, .active = false});
    smoke.Add<ParticleSystem>({
        .sprites = {kArt["particle-smoke"]},
        .rate = 30,
        .area = {0.3f, 0.3f},
        .direction = {100, 170},
        .speed = {0.6f, 1.4f},
        .lifetime = {0.4f, 0.7f},
        .size = {1, 1.8f},
        .color = Color::Hex(0x4a4666),
        .color2 = Color::Hex(0x9a97b5),
        .sizeOverLife = {{0, 0.5f}, {0.4f, 1}, {1, 0, Ease::in}},
        .worldSpace = true,
    });
    return smoke;
}

// A wreck tumbles and smokes.
Animator::Def WreckAnimation(Object& hull, Object& smoke) {
    // Each state sets both the rotation and the smoke, so a return to "flying" undoes all that
    // "wrecked" did. The turn ends at 360, the same pose as 0, so the loop shows no jump. The
    // player controller sets the bool that chooses between them.
    return {
        .states = {{.name = "flying", .tracks = {track::Rotation(hull, {{0, 0}}), track::Active(smoke, {{0, false}})}},
                   {.name = "wrecked",
                    .length = 0.9f,
                    .loop = true,
                    .tracks = {track::Rotation(hull, {{0, 0}, {0.9f, 360}}), track::Active(smoke, {{0, true}})}}},
        .transitions = {{.to = "wrecked", .when = {{"wrecked", true}}}, {.to = "flying", .when = {{"wrecked", false}}}},
    };
}

Object& MakeScrap(Object& scene) {
    ParticleSystem::Def scrap = Burst({kArt["particle-bolt"]}, 14, {4, 9}, {0.6f, 1});
    scrap.size = {1, 1.5f};
    scrap.color = Color::Hex(0x56527a);
    scrap.color2 = Color::Hex(0xff9a3d);
    scrap.gravity = 1;
    // Belongs to the scene, so the burst does not travel with the falling wreck.
    return MakeHitParticles(scene, scrap);
}

HEL_PlayerController& MakeHelicopter(const Minigame& game, const HEL_Difficulty& difficulty) {
    using Player = HEL_PlayerController;
    // The motions are split over nested objects: this one carries body and collider, the figure
    // leans, and the hull bobs and tumbles. On a single object, lean and tumble would compete for
    // the same rotation.
    Object& helicopter = game.scene.Spawn({.name = "Helicopter", .tag = Tag::player, .position = Player::kStart});
    Object& figure = helicopter.Spawn({.name = "Figure", .z = -2});
    figure.Add<Lean>(5.0f, 20.0f);
    Object& hull = figure.Spawn({.name = "Hull"});
    hull.Add<IdleMotion>({.period = 0.7f, .bob = {0, 0.025f}});

    return helicopter.Add<Player>({
        .game = game,
        .difficulty = difficulty,
        // At this mass it gathers speed about as fast climbing as falling.
        .rb = helicopter.Add<Body>(
            {.mass = 1.2f, .gravityScale = Player::kHoverGravity, .drag = 1.5f, .freezeRotation = true}),
        .coll = helicopter.Add<Collider>({.shape = Capsule{0.95f, 0.65f}, .offset = {0.06f, 0}}),
        .look = hull.Add<SkinLayer>({.symbol = "helicopter", .frames = 2, .hitSymbol = "helicopter-hit"}),
        .animator = helicopter.Add<Animator>(WreckAnimation(hull, MakeSmoke(helicopter))),
        .hitParticles = MakeScrap(game.scene),
    });
}

}  // namespace

void BuildHEL(Object& scene) {
    auto& difficulty = scene.Add<HEL_Difficulty>(kHEL_Levels);
    const Minigame game = AddMinigame(
        scene, difficulty, {.code = "HEL", .background = {127, 243, 255}, .sting = kSting, .stingVolume = 0.9f});

    AddCity(scene, difficulty);
    ParticleSystem& wind = MakeWind(scene);
    auto& player = MakeHelicopter(game, difficulty);
    scene.Add<HEL_Spawner>({
        .difficulty = difficulty,
        .balls = {scene, HEL_Spawner::ballPooledAmount, MakeBall, difficulty},
        .craneArms = {scene, HEL_Spawner::craneArmsPooledAmount, MakeCraneArm, difficulty},
    });

    // The callbacks run after this function has returned. What they capture are references to
    // parts of the scene; a plain local captured in this way would be gone by then.
    difficulty.pushes = [&] {
        // At speed 2 the wind blows at 1.5 to 3.
        wind.settings.speed = {difficulty.speed * 0.75f, difficulty.speed * 1.5f};
        SetMarblesSpeed(difficulty.speed);
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        // Balls and crane arms share the enemy tag, so both leave the field at once.
        DisableByTag({Tag::enemy, Tag::marble});
    };
}

}  // namespace zomilo
