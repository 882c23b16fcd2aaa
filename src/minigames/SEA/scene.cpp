/*
 * Assembles the seahorse scene and ties its parts to the difficulty. BuildSEA adds the difficulty
 * first because the components keep references to it, then the player, which both spawners watch
 * for hits. Two stored callbacks take over from there: one passes new level values to the
 * spawners, the player and the fizz, the other puts the scene back for another try. The helpers
 * keep visual motion on child objects, apart from the object that carries the collider.
 */
#include "minigames/SEA/bubbles.h"
#include "minigames/SEA/marbles.h"
#include "minigames/SEA/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/SEA/art"};
const Sound kSting{"minigames/SEA/sting"};

// Enough for the seahorse to keep its seat on the upper third of a bubble.
constexpr float kFriction = 1;

ParticleSystem& AddFizz(Object& scene, float rate, float slowest, Range size, float z) {
    return AddStream(scene, {.sprites = {kArt["fizz"]},
                             .heading = 90,
                             .rate = rate,
                             .speed = slowest,
                             .size = size,
                             .color = kWhite.WithAlpha(150),
                             .z = z});
}

void AddFish(Object& scene, const SEA_Difficulty& difficulty) {
    constexpr float kOutOfSight = 8;
    Object& shoals = scene.Spawn({.name = "Fish", .position = {0, -2}, .z = 30});
    // The bob sits on the sprite, so it does not disturb the position that Wanderer moves on the
    // parent.
    SpawnSprite(shoals, {.sprite = kArt["fish"]}).object().Add<IdleMotion>({.period = 4, .bob = {0.3f, 0}});
    shoals.Add<Wanderer>({
        .velocity = Along({0, 0.5f}, difficulty.speed),
        .bounds = {.top = kOutOfSight},
        .comeBack = [](Object& fish) { fish.SetY(-kOutOfSight); },
    });
}

SEA_BubbleController& MakeBubble(Object& parent, const SEA_Difficulty& difficulty) {
    Object& bubble = parent.Spawn({.name = "Bubble", .tag = Tag::prop, .z = -1});
    bubble.Add<Collider>({.shape = Circle{0.6f}, .friction = kFriction});
    // The bounce scales the film and the idle squash works on its sprite, so the two combine, and
    // neither changes the circle that the seahorse stands on.
    Object& film = bubble.Spawn({.name = "Film"});
    SpawnSprite(film, {.sprite = kArt["bubble"]}).object().Add<IdleMotion>({.period = 0.9f, .squash = 0.035f});
    return bubble.Add<SEA_BubbleController>({
        .difficulty = difficulty,
        .rb = bubble.Add<Body>({.kinematic = true}),
        .animator = film.Add<Animator>({
            .states = {{.name = "rise", .tracks = {track::Size(film, {{0, 1}})}},
                       {.name = "bounce",
                        .length = 0.6f,
                        .tracks = {track::Scale(film, {{0, {1.2f, 0.8f}}, {0.6f, {1, 1}, Ease::outElastic}})}}},
        }),
    });
}

Animator::Def SwimAnimation(Object& body, SkinLayer& look) {
    // The player plays "land" by name on contact, and it hands back to "swim" after 0.2 seconds.
    // Two frames of 0.15 seconds fill the 0.3 second loop.
    return {
        .states = {{.name = "swim", .length = 0.3f, .loop = true, .events = look.FrameEvents({0, 1}, 0.15f)},
                   {.name = "land",
                    .length = 0.2f,
                    .next = "swim",
                    .tracks = {track::Scale(body, {{0, {1.18f, 0.85f}}, {0.2f, {1, 1}, Ease::outBack}})}}},
    };
}

void AddWake(Object& seahorse) {
    seahorse.Spawn({.name = "Wake", .z = 1})
        .Add<ParticleSystem>({
            .sprites = {kArt["fizz"]},
            .rate = 7,
            .area = {0.4f, 0.6f},
            .direction = {70, 110},
            .speed = {0.8f, 1.6f},
            .lifetime = {0.5f, 0.9f},
            .size = {0.4f, 0.8f},
            .colorOverLife = FadeOutFrom(0.5f),
            .worldSpace = true,
        });
}

SEA_PlayerController& MakeSeahorse(const Minigame& game, const SEA_Difficulty& difficulty) {
    // The layers keep transforms apart: the root holds position and physics, Lean has its own
    // motion, Figure is mirrored by Swim, and Body takes the landing squash. On a shared object
    // one scale would overwrite the other.
    Object& seahorse =
        game.scene.Spawn({.name = "Seahorse", .tag = Tag::player, .position = SEA_PlayerController::kStart});
    Object& lean = seahorse.Spawn({.name = "Lean", .z = -2});
    lean.Add<Lean>(2.5f, 18.0f);
    Object& figure = lean.Spawn({.name = "Figure"});
    Object& body = figure.Spawn({.name = "Body"});
    SkinLayer& look = body.Add<SkinLayer>({.symbol = "seahorse", .frames = 2});
    AddWake(seahorse);

    return seahorse.Add<SEA_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .rb = seahorse.Add<Body>({.freezeRotation = true}),
        .coll = seahorse.Add<Collider>({.shape = Capsule{0.75f, 1.24f}, .friction = kFriction}),
        .animator = body.Add<Animator>(SwimAnimation(body, look)),
        .figure = figure,
        .hitParticles = MakeExitParticles(game.scene, Burst({kArt["fizz"], kArt["spark"]}, 26), "seahorse-hit"),
    });
}

}  // namespace

void BuildSEA(Object& scene) {
    auto& difficulty = scene.Add<SEA_Difficulty>(kSEA_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "SEA", .background = {27, 221, 225}, .sting = kSting});

    AddBackdrop(scene, kArt["backdrop"]);
    AddFish(scene, difficulty);
    // The starting speeds match the low ends that a push gives at speed 1.5: half of it is 0.75, a
    // third is 0.5.
    ParticleSystem& nearFizz = AddFizz(scene, 1.5f, 0.75f, {0.7f, 1}, 10);
    ParticleSystem& farFizz = AddFizz(scene, 2, 0.5f, {0.3f, 0.55f}, 20);

    auto& player = MakeSeahorse(game, difficulty);
    auto& bubbles = scene.Add<SEA_BubbleSpawner>({
        .difficulty = difficulty,
        .player = player,
        .bubbles = {scene, SEA_BubbleSpawner::pooledAmount, MakeBubble, difficulty},
    });
    auto& marbles = scene.Add<SEA_MarbleSpawner>(difficulty, player);
    game.controller.HoldUntilLoaded(bubbles, marbles);

    // Both callbacks outlive this function and capture by reference. What they name are references
    // to components in the scene; a plain local such as game would dangle.
    difficulty.pushes = [&] {
        bubbles.SetDifficultyParas();
        marbles.SetDifficultyParas();
        player.SetDifficultyParas();
        SetParticlesSpeed(nearFizz, {0.5f * difficulty.speed, 0.75f * difficulty.speed});
        // The far band ends where the near one begins, at half the level speed, so distant fizz
        // does not overtake near fizz.
        SetParticlesSpeed(farFizz, {difficulty.speed / 3, 0.5f * difficulty.speed});
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        // Must come before CreateInitialBatch, whose bubble is also a prop and would otherwise be
        // disabled at once.
        DisableByTag({Tag::prop, Tag::marble});
        bubbles.CreateInitialBatch();
        bubbles.SetDifficultyParas();
        marbles.SetDifficultyParas();
    };
}

}  // namespace zomilo
