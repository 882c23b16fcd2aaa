/*
 * Builds the whole court: walls, paddle, ball and marble spawner, then the steps that put them
 * back for another round. BuildNOT makes the level values first, since the ball is handed them,
 * and the paddle before the ball and the spawner, which both keep a reference to it. Collision
 * layers decide who meets whom: the ball bounces off walls and paddle, while the paddle slides
 * through the walls.
 */
#include "minigames/NOT/ball.h"
#include "minigames/NOT/marbles.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/NOT/art"};

// The ball's marble catcher meets nothing of the court, and the paddle passes through the walls when it wraps around.
constexpr Layers kCourtLayer = Layer(1);

// The walls' padded faces stand this far inside the field.
constexpr float kLip = 0.1f;

void AddCourt(Object& scene) {
    AddBackdrop(scene, kArt["backdrop"]);
    const auto addWall = [&](Vec2 position, SpriteRenderer::Def look, Box box, Vec2 outward) {
        Object& wall = scene.Spawn({.name = "Wall", .tag = Tag::wall, .position = position, .z = -2});
        wall.Add<SpriteRenderer>(std::move(look));
        // The box is pushed outward until its inner face lies just inside the field: for the wall
        // at x = 4 the offset is 0.9 and the half width 1, so the solid part runs from 3.9 to 5.9.
        wall.Add<Collider>({.shape = box, .offset = outward * (1 - kLip), .layer = kCourtLayer, .friction = 0});
    };
    addWall({-4, 0}, {.sprite = kArt["wall-side"], .flipX = true}, {2, 14}, {-1, 0});
    addWall({4, 0}, {.sprite = kArt["wall-side"]}, {2, 14}, {1, 0});
    addWall({0, 4}, {.sprite = kArt["wall-top"]}, {12, 2}, {0, 1});
}

// A bounce falls back to "ready" after 0.4 seconds, while "dazed" names no next state and does not
// return by itself.
Animator::Def FaceAnimation(SpriteRenderer& face) {
    Object& figure = face.object();
    const auto showing = [&](std::string_view symbol) { return track::Frames(face, {{0, kArt[symbol]}}); };
    const Track squash = track::Scale(figure, {{0, {1.15f, 0.65f}}, {0.4f, {1, 1}, Ease::outElastic}});
    return {
        .states =
            {
                {.name = "ready", .tracks = {showing("paddle")}},
                {.name = "bounce", .length = 0.4f, .next = "ready", .tracks = {showing("paddle-bounce"), squash}},
                {.name = "dazed", .length = 0.4f, .tracks = {showing("paddle-hit"), squash}},
            },
        .transitions = {{.to = "bounce", .trigger = "bounce"}},
    };
}

NOT_PlayerController& MakePaddle(const Minigame& game) {
    Object& paddle = game.scene.Spawn({.name = "Paddle", .tag = Tag::player, .position = NOT_PlayerController::kStart});
    // The paddle sits on the walls' layer and ignores that same layer; the ball's collider is
    // given no layer here, so it can hit both.
    paddle.Add<Collider>({.shape = Capsule{1.8f, 0.5f}, .layer = kCourtLayer, .ignores = kCourtLayer, .friction = 0});
    SpriteRenderer& face = SpawnSprite(paddle, {.shadow = DropShadow{}});
    face.object().Add<Lean>(0.5f, 6.0f);
    return paddle.Add<NOT_PlayerController>(game, face.object().Add<Animator>(FaceAnimation(face)));
}

NOT_BallController& MakeBall(Object& scene, const NOT_Difficulty& difficulty, NOT_PlayerController& paddle) {
    Object& ball = scene.Spawn({.name = "Ball", .tag = Tag::ball, .position = NOT_BallController::kStart});
    ball.Add<Collider>({.shape = Circle{0.25f}, .friction = 0, .restitution = 1});
    SpriteRenderer& figure = SpawnSprite(ball, {.shadow = DropShadow{}});
    AddFrameLoop(figure, kArt.Frames("ball", 2), 0.09f);
    figure.object().Add<Lean>(4.0f, 30.0f);
    ball.Spawn({.name = "Trail", .z = 1})
        .Add<ParticleSystem>({
            .sprites = {kArt["trail"]},
            .rate = 60,
            .speed = 0,
            .lifetime = 0.25f,
            .color = Color::Hex(0xff8a5c, 90),
            .sizeOverLife = {{0, 1.2f}, {1, 0}},
            .worldSpace = true,
        });
    // The marbles stand where the paddle never comes, so the ball collects them for it.
    ball.Spawn({.name = "Catcher", .tag = Tag::player})
        .Add<Collider>({.shape = Circle{0.35f}, .trigger = true, .ignores = kCourtLayer});

    Object& ring = scene.Spawn({.name = "Ring", .active = false});
    AddFlash(ring, kArt["ring"], 0.25f, 1.2f);
    return ball.Add<NOT_BallController>({
        .difficulty = difficulty,
        .paddle = paddle,
        .rb = ball.Add<Body>({.gravityScale = 0, .freezeRotation = true}),
        .ring = ring,
    });
}

}  // namespace

void BuildNOT(Object& scene) {
    auto& difficulty = scene.Add<NOT_Difficulty>(kNOT_Levels);
    const Minigame game = AddMinigame(scene, difficulty, {.code = "NOT", .background = Color::Grey(69)});

    AddCourt(scene);
    auto& paddle = MakePaddle(game);
    auto& ball = MakeBall(scene, difficulty, paddle);
    auto& marbles = scene.Add<NOT_Spawner>(paddle);
    game.controller.HoldUntilLoaded(ball);

    // The lambda outlives this call, yet capturing by reference holds: paddle, marbles and ball
    // are themselves references to components in the scene. A plain local value used in here would
    // dangle.
    game.reset.steps = [&] {
        paddle.DoReset();
        marbles.marbleTimer.timer = 0;
        ball.DoReset();
        DisableByTag({Tag::marble});
    };
}

}  // namespace zomilo
