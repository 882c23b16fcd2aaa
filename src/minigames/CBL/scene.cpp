/*
 * Builds the whole CBL scene: the striped field, the stands and boards, a butterfly, the car, the
 * goal and the spawner with its pools. Helpers create the objects and give back the component that
 * others need, so BuildCBL can hand the car to the spawner and share one difficulty by reference
 * among the parts. What may touch what is settled here, by collider layers and tags. At the end
 * BuildCBL installs two closures, one that passes on a change of speed and one that clears the
 * field and restores the car.
 */
#include "minigames/CBL/goal.h"
#include "minigames/CBL/player.h"
#include "minigames/CBL/spawner.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/CBL/art"};
const Sound kSting{"minigames/CBL/sting"};

// The boards before the stands are there for the balls alone, which roll over the spikes of a pennant as far as its
// pole.
constexpr Layers kBallLayer = Layer(1);
constexpr auto kAllButBalls = Layers(~kBallLayer);
constexpr float kBoards = 3.7f;

void AddStrips(Object& scene, const CBL_Difficulty& difficulty) {
    constexpr int kStrips = 5;
    for (int i = 0; i < kStrips; ++i) {
        // The strips stand 15 / 5 = 3 units apart, from -4.5 up to 7.5. Each jumps by the full 15
        // when it leaves, so the spacing survives the wrap.
        const float y = -4.5f + CBL_GroundController::kRound / kStrips * float(i);
        SpriteRenderer& strip = SpawnSprite(scene, {.sprite = kArt["strip"], .color = {120, 182, 22}}, {0, y}, 40);
        strip.object().Add<CBL_GroundController>(difficulty, strip);
    }
}

void AddStadium(Object& scene, const CBL_Difficulty& difficulty) {
    AddStrips(scene, difficulty);
    AddBackdrop(scene, kArt["backdrop"], 30);
    const Velocity passing = Along({0, -1}, difficulty.scrollSpeed);
    AddFacingLayers(scene, {.sprite = kArt["stand"], .axes = ScrollingLayer::alongY, .velocity = passing}, 10);
    // Each box is 2 wide and centred at 4.7 on its side, so its inner face is at 3.7 and a ball of
    // radius 0.5 turns back with its centre at 3.2.
    for (const float side : {-1.0f, 1.0f}) {
        scene.Spawn({.name = "Boards", .tag = Tag::wall, .position = {side * (kBoards + 1), 0}})
            .Add<Collider>({.shape = Box{2, 12}, .ignores = kAllButBalls, .friction = 0, .restitution = 0.8f});
    }
}

// Each pennant that passes startles it a little further up the touchline.
void AddButterfly(Object& scene) {
    // At x -3.45 it is left of the outermost pennant lane, -3.3, so its ray to the right can meet
    // a pennant there. The bobbing is on a child, apart from the lift that moves this object.
    Object& butterfly = scene.Spawn({.name = "Butterfly", .position = {-3.45f, -1.5f}, .z = -3});
    butterfly.Add<CBL_BallOcclussionManager>();
    Object& flight = butterfly.Spawn({});
    flight.Add<IdleMotion>({.period = 1.7f, .bob = {0.12f, 0.08f}, .sway = 25});
    SpawnSprite(flight, {.sprite = kArt["butterfly"], .shadow = DropShadow{}})
        .object()
        .Add<IdleMotion>({.period = 0.2f, .squash = 0.25f});
}

// What lies on the grass, or blows over it.
ParticleSystem& MakeTurf(Object& scene, std::string_view symbol, float rate, float z) {
    return AddStream(scene, {.sprites = {kArt[symbol]},
                             .heading = 270,
                             .rate = rate,
                             .speed = kCBL_Levels.levels[0].scrollSpeed,
                             .size = {0.7f, 1.1f},
                             .band = {-3.5f, 3.5f},
                             .z = z});
}

CBL_BallController& MakeBall(Object& parent, const CBL_Difficulty& difficulty) {
    Object& ball = parent.Spawn({.name = "Ball", .tag = Tag::ball});
    // The spin is on the sprite's own object, so the body and its collider don't turn with it.
    SpawnSprite(ball, {.sprite = kArt["ball"], .shadow = DropShadow{}}).object().Add<IdleMotion>({.spin = 240});
    return ball.Add<CBL_BallController>({
        .difficulty = difficulty,
        .rb = ball.Add<Body>({.gravityScale = 0}),
        .coll =
            ball.Add<Collider>({.shape = Circle{0.5f}, .layer = kBallLayer, .friction = 0.05f, .restitution = 0.3f}),
    });
}

CBL_PennantController& MakePennant(Object& parent, const CBL_Difficulty& difficulty) {
    Object& pennant = parent.Spawn({.name = "Pennant", .tag = Tag::enemy});
    SpriteRenderer& flag = SpawnSprite(pennant, {.shadow = DropShadow{}});
    AddFrameLoop(flag, kArt.Frames("pennant", 2), 0.12f);
    // The car meets the wide circle and a ball only the thin pole: a ball of radius 0.5 is stopped
    // when the centres are 0.54 apart, not 0.8.
    return pennant.Add<CBL_PennantController>({
        .difficulty = difficulty,
        .coll = pennant.Add<Collider>({.shape = Circle{0.3f}, .ignores = kBallLayer}),
        .pole = pennant.Add<Collider>({.shape = Circle{0.04f}, .ignores = kAllButBalls, .friction = 0}),
        .figure = flag.object(),
    });
}

Object& MakeConfetti(Object& parent) {
    Object& confetti = parent.Spawn({.name = "BallParticles"});
    for (const uint32_t color : {0xffcf2eu, 0xff5d8fu, 0x5ad1ffu, 0xffffffu}) {
        ParticleSystem::Def bits = Burst({kArt["confetti"]}, 10, {3, 11}, {0.6f, 1});
        bits.color = Color::Hex(color);
        bits.size = {1, 1.6f};
        bits.gravity = 0.8f;
        confetti.Add<ParticleSystem>(std::move(bits));
    }
    confetti.Add<Lifetime>(1.0f);
    return confetti;
}

CBL_GoalController& MakeGoal(Object& scene, const CBL_Difficulty& difficulty) {
    Object& goal = scene.Spawn({.name = "Goal", .position = {0, 3.5f}, .z = 1});
    goal.Add<Collider>({.shape = Box{3.3f, 1}, .offset = {0, 0.15f}, .trigger = true});
    Object& net = SpawnSprite(goal, {.sprite = kArt["goal"], .shadow = DropShadow{}}).object();
    // The state that uses this track must keep the name CBL_GoalController plays, "bulge", and its
    // length matches the track's 0.7 seconds.
    const Track bulge = track::Scale(net, {{0, {1.1f, 1.35f}}, {0.7f, {1, 1}, Ease::outElastic}});
    return goal.Add<CBL_GoalController>({
        .difficulty = difficulty,
        .ballParticles = {scene, CBL_GoalController::ballParticlesPooledAmount, MakeConfetti},
        .net = net.Add<Animator>({.states = {{.name = "still"}, {.name = "bulge", .length = 0.7f, .tracks = {bulge}}}}),
    });
}

// In world space, smoke already let out stays behind when the car steers or tilts.
void AddExhaust(Object& body) {
    body.Spawn({.name = "Exhaust", .position = {0, -0.65f}, .z = 0.05f})
        .Add<ParticleSystem>({
            .sprites = {kArt["smoke"]},
            .rate = 22,
            .area = {0.7f, 0},
            .direction = {255, 285},
            .speed = {1.5f, 3},
            .lifetime = 0.35f,
            .size = {0.5f, 0.9f},
            .colorOverLife = FadeOutFrom(0.2f),
            .worldSpace = true,
        });
}

CBL_PlayerController& MakeCar(const Minigame& game, const CBL_Difficulty& difficulty) {
    constexpr Vec2 kStart = CBL_PlayerController::kStart;
    Object& root = game.scene.Spawn({.name = "Car", .position = kStart, .z = CBL_DepthAt(kStart.y)});
    Object& body = root.Spawn({.name = "CarBody", .tag = Tag::player});
    Object& figure = body.Spawn({.name = "Figure"});
    figure.Add<IdleMotion>({.period = 0.16f, .squash = 0.015f});
    AddExhaust(body);

    // Frozen rotation leaves the tilting to CBL_PlayerController, and zero gravity keeps the body
    // from falling off its line. The Body must exist before that controller is added, as its
    // constructor takes the body's object from rb.
    Body& rb = body.Add<Body>({.mass = 8, .gravityScale = 0, .freezeRotation = true});
    // Its flat middle sends a ball straight up the field, and its corners send it across.
    const Polygon bumper{{{-0.44f, 0.5f}, {0.44f, 0.5f}, {0.44f, 0.62f}, {0.2f, 0.7f}, {-0.2f, 0.7f}, {-0.44f, 0.62f}}};
    auto& car = root.Add<CBL_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .rb = rb,
        .coll1 = body.Add<Collider>({.shape = Capsule{0.875f, 1.15f}, .offset = {0, -0.05f}}),
        .coll2 = body.Add<Collider>({.shape = bumper}),
        .look = figure.Add<SkinLayer>({.symbol = "car", .hitSymbol = "car-hit"}),
        .hitParticles = MakeHitParticles(game.scene, Burst({kArt["smoke"], kArt["tuft"]}, 20)),
    });
    body.Add<CBL_PlayerColliderController>(car, rb);
    return car;
}

}  // namespace

void BuildCBL(Object& scene) {
    auto& difficulty = scene.Add<CBL_Difficulty>(kCBL_Levels);
    const Minigame game = AddMinigame(scene, difficulty, {.code = "CBL", .background = {128, 201, 7}, .sting = kSting});

    AddStadium(scene, difficulty);
    AddButterfly(scene);
    ParticleSystem& tufts = MakeTurf(scene, "tuft", 9, 25);
    ParticleSystem& clover = MakeTurf(scene, "clover", 3, 20);

    auto& car = MakeCar(game, difficulty);
    auto& goal = MakeGoal(scene, difficulty);
    auto& spawner = scene.Add<CBL_FieldObjectsSpawner>({
        .difficulty = difficulty,
        .player = car,
        .balls = {scene, CBL_FieldObjectsSpawner::ballPooledAmount, MakeBall, difficulty},
        .pennants = {scene, CBL_FieldObjectsSpawner::pennantPooledAmount, MakePennant, difficulty},
    });
    game.controller.HoldUntilLoaded(tufts.object(), clover.object(), spawner, car, goal);

    // The closures outlive this function, so they may use only locals that are references to parts
    // of the scene; a local held by value, such as game, would be gone when they run.
    difficulty.pushes = [&] {
        spawner.SetDifficultyParas();
        SetParticlesSpeed(tufts, difficulty.scrollSpeed);
        // Tufts keep the pace of the ground, while clover is blown along at up to 1.5 times that:
        // 4 to 6 at the first level.
        clover.settings.speed = {difficulty.scrollSpeed, 1.5f * difficulty.scrollSpeed};
    };
    game.reset.steps = [&] {
        // The field is emptied first, since ResetPlayer makes the car solid at its start, where a
        // pennant left behind could hit it again.
        DisableByTag({Tag::ball, Tag::enemy, Tag::marble});
        car.ResetPlayer();
    };
}

}  // namespace zomilo
