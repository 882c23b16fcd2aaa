/*
 * Builds the bowling scene: the lane in layers, the streaks, the ball and the pool of pins. What
 * lies on the lane takes its velocity from WithTheLane, so pins, grain and marks rise together,
 * while the ball holds its height until a gutter takes it. The ball has to be made before the
 * spawner, which reads its hit state. At the end BuildBWL hooks up the pushes and the reset steps.
 */
#include "minigames/BWL/pins.h"
#include "minigames/BWL/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/BWL/art"};
const Sound kSting{"minigames/BWL/sting"};

constexpr DropShadow kShadow{.offset = RelocateShadow::Offset(RelocateShadow::Direction::up_left), .behind = 0.5f};

Velocity WithTheLane(const BWL_Difficulty& difficulty) { return Along({0, 1}, difficulty.scroll); }

void AddLane(Object& scene, const BWL_Difficulty& difficulty) {
    // Greater depths lie further back: grain 30, marks 20, sheen 15, lights 12, streaks 10. The
    // lights are given 0.6 of the scroll, which is 3 units a second at a scroll of 5, so they lag
    // behind the grain.
    AddBackdrop(scene, kArt["backdrop"]);
    scene.Spawn({.name = "Grain", .z = 30})
        .Add<ScrollingLayer>(
            {.sprite = kArt["grain"], .axes = ScrollingLayer::alongY, .velocity = WithTheLane(difficulty)});
    SpawnSprite(scene, {.sprite = kArt["marks"]}, {0, -6}, 20)
        .object()
        .Add<Wanderer>({
            .velocity = WithTheLane(difficulty),
            .bounds = {.top = 7},
            .comeBack =
                [](Object& marks) {
                    // From -7 up to 7 is 14 units, so at a scroll of 5 the marks come by every 2.8
                    // seconds.
                    marks.SetPosition({0, -7});
                },
        });
    AddBackdrop(scene, kArt["sheen"], 15);
    AddFacingLayers(scene, {kArt["lights"], ScrollingLayer::alongY, Along({0, 0.6f}, difficulty.scroll)}, 12);
}

ParticleSystem& MakeStreaks(Object& scene) {
    return AddStream(scene, {.sprites = {kArt["particle-streak"]},
                             .heading = 90,
                             .rate = 9,
                             .speed = kBWL_Levels.levels[0].scroll,
                             .color = kWhite.WithAlpha(120),
                             .z = 10});
}

// A struck pin jumps, and spins away to the side.
Animator::Def PinAnimation(SpriteRenderer& sr, Object& sparks, Object& reflection) {
    Object& figure = sr.object();
    // The side is -1 or 1 and mirrors the fall: the left gets a shift of -1.8 and a turn of 170
    // degrees, the right 1.8 and -170.
    const auto topple = [&](std::string name, float side) {
        constexpr float kSeconds = 0.35f;
        return Animator::State{
            .name = std::move(name),
            .length = kSeconds,
            .tracks = {track::Frames(sr, {{0, kArt["pin-hit"]}}), track::Active(sparks, {{0, true}}),
                       track::Active(reflection, {{0, false}}),
                       track::Position(figure, {{0, {}}, {kSeconds, {1.8f * side, -0.2f}, Ease::out}}),
                       track::Rotation(figure, {{0, 0}, {kSeconds, -170 * side, Ease::out}}),
                       track::Size(figure, {{0, 1}, {0.1f, 1.25f, Ease::out}, {kSeconds, 1}})},
        };
    };
    // Standing sets back all that a fall changes, from the picture to the size, because a pooled
    // pin is used again after it was knocked over. Both triggers lead out of standing only, so a
    // fallen pin does not fall twice.
    return {
        .states = {{.name = "standing",
                    .tracks = {track::Frames(sr, {{0, kArt["pin"]}}), track::Active(sparks, {{0, false}}),
                               track::Active(reflection, {{0, true}}), track::Position(figure, {{0, {}}}),
                               track::Rotation(figure, {{0, 0}}), track::Size(figure, {{0, 1}})}},
                   topple("left", -1),
                   topple("right", 1)},
        .transitions = {{.from = "standing", .to = "left", .trigger = "L"},
                        {.from = "standing", .to = "right", .trigger = "R"}},
    };
}

BWL_PinController& MakePin(Object& parent, const BWL_Difficulty& difficulty) {
    Object& pin = parent.Spawn({.name = "Pin", .tag = Tag::enemy});
    // The capsule stays on the pin while the picture wobbles and topples inside it. As a trigger
    // it reports the touch without pushing the ball, which ManageBump throws aside itself.
    pin.Add<Collider>({.shape = Capsule{0.5f, 1.15f}, .trigger = true});
    Object& sparks = pin.Spawn({.name = "Sparks", .active = false});
    sparks.Add<ParticleSystem>(Burst({kArt["particle-star"]}, 8, {4, 8}, {0.2f, 0.35f}));
    // The wobble has an object of its own between pin and picture, since the animator sets the
    // picture's rotation and would fight with the sway.
    Object& wobble = pin.Spawn({.name = "Wobble"});
    wobble.Add<IdleMotion>({.period = 0.5f, .sway = 4});
    SpriteRenderer& reflection = SpawnSprite(pin, {.sprite = kArt["pin-reflection"]}, {0, -0.6875f}, 2);
    pin.Add<Animator>(PinAnimation(SpawnSprite(wobble, {.shadow = kShadow}), sparks, reflection.object()));
    return pin.Add<BWL_PinController>({.velocity = WithTheLane(difficulty), .bounds = {.top = 5}});
}

BWL_BallTextureController& MakeTexture(Object& figure, const BWL_Difficulty& difficulty) {
    // The mask's own picture lies beneath the strips for the sake of its shadow.
    SpawnSprite(figure, {.sprite = kArt["ball-mask"], .shadow = kShadow}, {}, 0.2f);
    Object& surface = figure.Spawn({.name = "Surface", .z = 0.1f});
    surface.Add<SpriteMask>({.sprite = kArt["ball-mask"]});
    const auto makeStrip = [&]() -> Object& {
        return surface.Spawn({.name = "Strip"})
            .Add<SkinLayer>({.symbol = "strip", .shadow = std::nullopt, .mayGlint = false})
            .object();
    };
    // Braces evaluate from left to right, so the first strip becomes the upper one; the
    // constructor then sets them apart.
    return surface.Add<BWL_BallTextureController>({difficulty, makeStrip(), makeStrip()});
}

Animator::Def BumpAnimation(Object& figure) {
    // Rolling has no tracks of its own, so the bump itself must end at a scale of 1 by 1 or the
    // ball would stay squashed.
    return {
        .states = {{.name = "rolling"},
                   {.name = "bumped",
                    .length = 0.4f,
                    .tracks = {track::Scale(figure, {{0, {0.7f, 1.25f}}, {0.4f, {1, 1}, Ease::outElastic}})}}},
        .transitions = {{.to = "bumped", .trigger = "bump"}},
    };
}

void AddDust(Object& ball) {
    // In world space the puffs are left to trail off upwards, the way the lane moves. At 3 to 5
    // units a second for 0.15 to 0.3 seconds, they get 0.45 to 1.5 units far.
    ball.Spawn({.name = "Dust", .position = {0, 0.3f}, .z = 1})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-puff"]},
            .rate = 30,
            .area = {0.6f, 0},
            .direction = {80, 100},
            .speed = {3, 5},
            .lifetime = {0.15f, 0.3f},
            .size = {0.6f, 1.2f},
            .color = kWhite.WithAlpha(170),
            .sizeOverLife = {{0.3f, 1}, {1, 0}},
            .worldSpace = true,
        });
}

// The crash is above the field, in one of its corners: what it throws up rains back down.
Object& MakeCrash(Object& scene) {
    ParticleSystem::Def bits = Burst({kArt["particle-star"], kArt["particle-puff"]}, 50, {5, 16}, {0.6f, 1.2f});
    // Degrees, with 270 as straight down, so the bits start off downwards.
    bits.direction = {185, 355};
    bits.size = {1, 1.8f};
    bits.color2 = Color::Hex(0xff555a);
    bits.gravity = 0.6f;
    return MakeHitParticles(scene, std::move(bits));
}

BWL_PlayerController& MakeBall(const Minigame& game, const BWL_Difficulty& difficulty) {
    Object& ball = game.scene.Spawn({.name = "Ball", .tag = Tag::player, .position = BWL_PlayerController::kStart});
    ball.Add<Collider>({.shape = Circle{0.47f}});
    AddDust(ball);
    // Lean, bump and texture act on the figure, so the collider on the ball keeps its shape.
    Object& figure = ball.Spawn({.name = "Figure", .z = -2});
    figure.Add<Lean>(-3.5f, 28.0f);
    return ball.Add<BWL_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .face = figure.Add<SkinLayer>({.symbol = "ball-face", .hitSymbol = "ball-face-hit", .shadow = std::nullopt}),
        .texture = MakeTexture(figure, difficulty),
        .anim = figure.Add<Animator>(BumpAnimation(figure)),
        .hitParticles = MakeCrash(game.scene),
    });
}

}  // namespace

void BuildBWL(Object& scene) {
    auto& difficulty = scene.Add<BWL_Difficulty>(kBWL_Levels);
    const Minigame game = AddMinigame(
        scene, difficulty, {.code = "BWL", .background = {233, 192, 100}, .sting = kSting, .stingVolume = 0.9f});

    AddLane(scene, difficulty);
    ParticleSystem& streaks = MakeStreaks(scene);

    auto& player = MakeBall(game, difficulty);
    auto& spawner = scene.Add<BWL_Spawner>({
        .difficulty = difficulty,
        .player = player,
        .pins = {scene, BWL_Spawner::pinPooledAmount, MakePin, difficulty},
    });
    game.controller.HoldUntilLoaded(spawner);

    // Streaks and marbles are handed plain numbers, so a new scroll has to be pushed to them.
    difficulty.pushes = [&] {
        SetParticlesSpeed(streaks, difficulty.scroll);
        SetMarblesSpeed(difficulty.scroll);
    };
    game.reset.steps = [&] {
        player.DoReset();
        spawner.DoReset();
        DisableByTag({Tag::marble});
    };
}

}  // namespace zomilo
