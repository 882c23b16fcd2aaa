/*
 * Builds the water-skiing scene and ties its parts together. BuildSKI makes the difficulty first,
 * because the components made after it work from its speeds, then the skier, then the spawner,
 * which watches the skier to know when to stop. The spawner's pool gets its boats from MakeBoat.
 * Later a change of level reaches the ripples through difficulty.pushes, and a restart reaches the
 * skier, the boats and the marbles through game.reset.steps.
 */
#include "minigames/SKI/boats.h"
#include "minigames/SKI/player.h"
#include "minigames/SKI/waves.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/SKI/art"};
const Sound kSting{"minigames/SKI/sting"};

constexpr DropShadow kShadow{.offset = RelocateShadow::Offset(RelocateShadow::Direction::down_left)};

struct BoatKind {
    std::string_view symbol;
    Capsule hull;
    float speed;
    float vol;
};
// The smaller, the faster.
constexpr std::array<BoatKind, 3> kBoats{{
    {"boat-0", {0.78f, 1.7f}, 5, 0.3f},
    {"boat-1", {0.85f, 1.95f}, 4, 0.35f},
    {"boat-2", {0.6f, 1.2f}, 6.25f, 0.25f},
}};
// Two of each kind, as MakeBoat takes them in turn. Fewer than kMostBoats in the spawner would
// leave some boat turns without a free boat.
constexpr int kBoatCount = 6;
constexpr int kWaveCount = 7;

void AddLagoon(Object& scene, const SKI_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    AddStream(scene, {.sprites = {kArt["shoal"], kArt["shoal"], kArt["turtle"], kArt["ray"]},
                      .heading = 180,
                      .rate = 0.4f,
                      .speed = {0.7f, 1.1f},
                      .size = {0.8f, 1.1f},
                      .band = {-2.5f, 2.5f},
                      .z = 40});
    scene.Spawn({.name = "Caustics", .z = 30})
        .Add<ScrollingLayer>({kArt["caustics"], ScrollingLayer::alongBoth, Along({-0.3f, 0.04f}, difficulty.speed)});
    // The buoys mark the six borders between the seven lanes, by turns above and below the skier's
    // line: -3.125 is halfway between the lanes at -3.75 and -2.5. If posX in the spawner changes,
    // these must follow.
    for (const Vec2 at :
         {Vec2{-3.125f, 1.6f}, {-0.625f, 1.5f}, {1.875f, 1.55f}, {-1.875f, -1.75f}, {0.625f, -1.8f}, {3.125f, -1.7f}}) {
        SpawnSprite(scene, {.sprite = kArt["buoy"]}, at, 1.5f)
            .object()
            .Add<IdleMotion>({.period = 1.6f, .bob = {0, 0.04f}, .sway = 9});
    }
}

// Starts switched off and without a lifetime, because that depends on the current;
// difficulty.pushes sets it and switches the ripples on.
ParticleSystem& MakeRipples(Object& scene) {
    return scene.Spawn({.name = "Ripples", .position = {0.5f, 0}, .z = 10, .active = false})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-ripple"]},
            .rate = 9,
            .area = {10, 9},
            .direction = 180,
            .size = {0.6f, 1.2f},
            .color = kWhite.WithAlpha(150),
            .sizeOverLife = {{0, 0}, {0.15f, 1, Ease::out}, {0.7f, 1}, {1, 0, Ease::in}},
            .prewarm = true,
        });
}

// The lifeguards pass along the edges now and then, small and pale so that nobody takes them for a danger.
void AddSecurityBoat(Object& scene, Vec2 position, float speed) {
    Object& boat = scene.Spawn({.name = "SecurityBoat", .position = position, .z = 1, .scale = {0.55f, 0.55f}});
    SpawnSprite(boat, {.sprite = kArt["security-boat"], .color = Color::Hex(0xbff0f6)})
        .object()
        .Add<IdleMotion>({.period = 0.9f, .sway = 3});
    // Past 20 it starts again at -20, a round of 40 units, so at speed 2.2 it comes by about every
    // 18 seconds. It has no collider, so it cannot hit the skier.
    boat.Add<Wanderer>({
        .velocity =
            [speed] {
                return Vec2{0, speed};
            },
        .bounds = {.top = 20},
        .comeBack = [](Object& self) { self.SetY(-20); },
    });
}

// `stern` is a height in the boat's own frame, so the foam stays at the stern when CreateShip
// turns the boat by 180 degrees.
void AddFoam(Object& boat, float stern) {
    Object& foam = boat.Spawn({.name = "Foam", .position = {0, stern}, .z = 5});
    SpawnSprite(foam, {.sprite = kArt["wake"]}).object().Add<IdleMotion>({.period = 0.2f, .squash = 0.08f});
    foam.Add<ParticleSystem>({
        .sprites = {kArt["particle-spray"]},
        .rate = 45,
        .area = {0.4f, 0.1f},
        .direction = {200, 340},
        .speed = {0.4f, 1.2f},
        .lifetime = {0.15f, 0.25f},
        .size = {0.7f, 1.4f},
        .sizeOverLife = {{0.3f, 1}, {1, 0}},
        .worldSpace = true,
    });
}

Object& MakeBoat(Object& parent, const SKI_Difficulty& difficulty) {
    // Counts the boats already under the parent, so nothing else may be spawned there: counts 0, 1
    // and 2 give the three kinds, and 3 gives the first again.
    const BoatKind& kind = kBoats[parent.Children().size() % kBoats.size()];
    Object& boat = parent.Spawn({.name = "Boat", .tag = Tag::enemy});
    boat.Add<Collider>({.shape = kind.hull});
    boat.Add<SKI_BoatController>({difficulty, kind.speed, kind.vol});
    // The sway belongs to the sprite, a child of the boat. On the boat itself it would tilt the
    // hull and the course, which follows the boat's own axis.
    SpawnSprite(boat, {.sprite = kArt[kind.symbol], .order = kOverMarblesOrder, .shadow = kShadow})
        .object()
        .Add<IdleMotion>({.period = 0.45f, .sway = 2.5f, .squash = 0.015f});
    AddFoam(boat, -kind.hull.height / 2);
    return boat;
}

// At each turn the skier flips round and leans in; then it rocks on the water.
Animator::Def SkiAnimation(Object& figure, SkinLayer& look) {
    // `side` is 1 or -1, and a negative width mirrors the figure.
    const auto turn = [&](std::string name, std::string next, float side) {
        return Animator::State{
            .name = std::move(name),
            .length = 0.3f,
            .next = std::move(next),
            .tracks = {track::Scale(figure, {{0, {0.5f * side, 1.12f}}, {0.2f, {side, 1}, Ease::outBack}})},
            .events = look.FrameEvents({1}, 0),
        };
    };
    const auto ride = [&](std::string name, float side) {
        return Animator::State{
            .name = std::move(name),
            .length = 0.6f,
            .loop = true,
            .tracks = {track::Scale(figure, {{0, {side, 1}}})},
            .events = look.FrameEvents({0, 1}, 0.3f),
        };
    };
    // The first state and `right` must match SKI_PlayerController, which begins looking right.
    // Either turn can be broken off by the opposite one, so a quick change of direction need not
    // wait.
    return {
        .states = {ride("right", 1), ride("left", -1), turn("turnRight", "right", 1), turn("turnLeft", "left", -1)},
        .transitions =
            {
                {.from = "right", .to = "turnLeft", .when = {{"right", false}}},
                {.from = "turnRight", .to = "turnLeft", .when = {{"right", false}}},
                {.from = "left", .to = "turnRight", .when = {{"right", true}}},
                {.from = "turnLeft", .to = "turnRight", .when = {{"right", true}}},
            },
        .parameters = {{"right", true}},
    };
}

// It flies from the tails of the skis, and turns round with the figure.
ParticleSystem& MakeWake(Object& figure) {
    // No rate is given here: ManageInput writes it, 100 while steering, then down to nothing
    // within half a second of coasting.
    return figure.Spawn({.name = "Wake", .position = {-0.5f, -0.5f}, .z = 0.5f})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-spray"], kArt["particle-drop"]},
            .area = {0.3f, 0.15f},
            .direction = {125, 195},
            .speed = {1, 3.5f},
            .lifetime = {0.25f, 0.5f},
            .size = {0.5f, 1.1f},
            .color2 = Color::Hex(0xc8f7ff),
            .sizeOverLife = {{0.4f, 1}, {1, 0}},
            .gravity = 0.6f,
            .worldSpace = true,
        });
}

SKI_PlayerController& MakeSkier(const Minigame& game, const SKI_Difficulty& difficulty) {
    Object& skier = game.scene.Spawn({.name = "Skier", .tag = Tag::player, .position = SKI_PlayerController::kStart});
    // Nested objects keep the motions apart: the controller moves and spins the skier, the swell
    // bobs, and the animator mirrors the figure. The collider sits on the outermost, so bobbing
    // and mirroring leave it alone.
    Object& swell = skier.Spawn({.name = "Swell", .z = -6});
    swell.Add<IdleMotion>({.period = 0.6f, .bob = {0, 0.04f}, .sway = 3});
    Object& figure = swell.Spawn({.name = "Figure"});
    auto& look = figure.Add<SkinLayer>(
        {.symbol = "skier", .frames = 2, .hitSymbol = "skier-hit", .order = kOverMarblesOrder, .shadow = kShadow});
    return skier.Add<SKI_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .col = skier.Add<Collider>({.shape = Capsule{0.6f, 1}}),
        .look = look,
        .anim = figure.Add<Animator>(SkiAnimation(figure, look)),
        .movementParticles = MakeWake(figure),
        .hitParticles1 =
            MakeHitParticles(game.scene, Burst({kArt["particle-drop"], kArt["particle-spray"]}, 36, {3, 9})),
    });
}

}  // namespace

void BuildSKI(Object& scene) {
    auto& difficulty = scene.Add<SKI_Difficulty>(kSKI_Levels);
    const Minigame game = AddMinigame(
        scene, difficulty, {.code = "SKI", .background = {0, 198, 218}, .sting = kSting, .stingVolume = 0.9f});

    AddLagoon(scene, difficulty);
    ParticleSystem& ripples = MakeRipples(scene);
    for (int wave = 0; wave < kWaveCount; ++wave) {
        SpawnSprite(scene, {.sprite = kArt["wave"]}, {}, 2).object().Add<SKI_WaveController>();
    }
    AddSecurityBoat(scene, {-3.9f, -7}, 2.2f);
    AddSecurityBoat(scene, {3.9f, -19}, 2.6f);

    auto& player = MakeSkier(game, difficulty);
    auto& spawner = scene.Add<SKI_Spawner>({
        .difficulty = difficulty,
        .player = player,
        .ships = {scene.Spawn({.name = "Boats"}), kBoatCount, MakeBoat, difficulty},
    });
    game.controller.HoldUntilLoaded(spawner);

    // Both hooks can run after this function has returned. They may use what the scene holds,
    // through these references, but not the local `game`.
    difficulty.pushes = [&] {
        // Lifetime shrinks as speed grows, so ripples cover 2 to 20 units on any level: at 2 units
        // a second they last 1 to 10 seconds.
        ripples.settings.lifetime = {2 / difficulty.speed, 20 / difficulty.speed};
        ripples.object().SetActive(true);
        SetParticlesSpeed(ripples, difficulty.speed);
    };
    game.reset.steps = [&] {
        player.DoReset();
        spawner.DoReset();
        // Marbles are not in the spawner's pool, so its DoReset leaves them.
        DisableByTag({Tag::marble});
    };
}

}  // namespace zomilo
