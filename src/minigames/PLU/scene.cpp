/*
 * Builds the PLU minigame: gorge, air, owlet, rocks and marbles, in one scene. The difficulty
 * component is made first because the spawners keep a reference to it, and the owlet precedes them
 * because they watch it for a hit. After that two hooks serve the scene: pushes brings new level
 * values to the air and the spawners, and the reset steps clear the field for another round.
 */
#include "minigames/PLU/air.h"
#include "minigames/PLU/marbles.h"
#include "minigames/PLU/player.h"
#include "minigames/PLU/rocks.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/PLU/art"};
const Sound kSting{"minigames/PLU/sting"};

PLU_BgParticlesController& MakeAir(Object& scene, const PLU_Difficulty& difficulty) {
    Object& air = scene.Spawn({.name = "Air"});
    const auto layer = [&](std::string_view symbol, uint8_t alpha, float z) -> ParticleSystem::Def& {
        return AddStream(air, {.sprites = {kArt[symbol]}, .heading = 90, .color = kWhite.WithAlpha(alpha), .z = z})
            .settings;
    };
    // PLU_Tuning has values for two layers only, so the clouds get their rate here and not from
    // the level.
    ParticleSystem::Def& clouds = layer("cloud", 150, 30);
    clouds.rate = 1.5f;
    return air.Add<PLU_BgParticlesController>({
        .difficulty = difficulty,
        .layer1 = layer("streak", 110, 10),
        .layer2 = layer("speck", 150, 15),
        .layer3 = clouds,
    });
}

void AddGorge(Object& scene, const PLU_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    const Velocity rising = Along({0, 0.5f}, difficulty.rock_speed);
    AddFacingLayers(scene, {.sprite = kArt["cliff"], .axes = ScrollingLayer::alongY, .velocity = rising}, 20);
}

Body& MakeRock(Object& parent) {
    Object& rock = parent.Spawn({.name = "Rock", .tag = Tag::enemy});
    rock.Add<Collider>({.shape = Circle{0.8f}});
    rock.Add<Drifter>({.bounds = {.top = 5}});
    // The sway is added to the sprite's object and not to the rock, so it leaves the body and the
    // collider alone.
    SpawnSprite(rock, {.sprite = kArt["rock"], .shadow = DropShadow{.color = Color::Grey(120)}})
        .object()
        .Add<IdleMotion>({.period = 0.9f, .sway = 12});
    // The pool hands out this body, through which the spawner gives each rock its speed.
    return rock.Add<Body>({.kinematic = true});
}

Object& MakeFeathers(Object& scene) {
    ParticleSystem::Def feathers = Burst({kArt["feather"]}, 26, {2, 9}, {0.8f, 1.4f});
    feathers.gravity = 0.7f;
    Object& hitParticles = MakeHitParticles(scene, std::move(feathers));
    // They hang in the air through which the owlet was falling.
    hitParticles.Add<Drifter>({.velocity = [] { return Vec2{0, 2}; }});
    return hitParticles;
}

PLU_PlayerController& MakeOwlet(const Minigame& game) {
    Object& owlet = game.scene.Spawn({.name = "Owlet", .tag = Tag::player, .position = PLU_PlayerController::kStart});
    // A little low, to leave room for the hats.
    Object& figure = owlet.Spawn({.name = "Figure", .position = {0, -0.1f}, .z = -1});
    SkinLayer& look =
        figure.Add<SkinLayer>({.symbol = "owlet", .frames = 2, .hitSymbol = "owlet-hit", .shadow = std::nullopt});
    AddClip(figure, {.length = 0.2f, .loop = true, .events = look.FrameEvents({0, 1}, 0.1f)});
    figure.Add<IdleMotion>({.period = 0.8f, .bob = {0, 0.05f}});
    figure.Add<Lean>(2.0f, 22.0f);
    // The circle takes the figure's offset, so lowering the figure by 0.1 lowers the collider with
    // it: at the start its centre is at y 3.15.
    return owlet.Add<PLU_PlayerController>({
        .game = game,
        .rb = owlet.Add<Body>({.kinematic = true}),
        .coll = owlet.Add<Collider>({.shape = Circle{0.44f}, .offset = figure.LocalPosition()}),
        .look = look,
        .hitParticles = MakeFeathers(game.scene),
    });
}

}  // namespace

void BuildPLU(Object& scene) {
    auto& difficulty = scene.Add<PLU_Difficulty>(kPLU_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "PLU", .background = {76, 226, 255}, .sting = kSting});

    AddGorge(scene, difficulty);
    auto& air = MakeAir(scene, difficulty);

    auto& player = MakeOwlet(game);
    auto& rocks = scene.Add<PLU_RockSpawner>({difficulty, player, {scene, PLU_RockSpawner::pooledAmount, MakeRock}});
    auto& marbles = scene.Add<PLU_MarbleSpawner>(difficulty, player);
    game.controller.HoldUntilLoaded(air.object(), rocks, marbles);

    // The spawners need this for their timers alone; the speeds of rocks and marbles and the size
    // of a batch are read afresh at each launch.
    difficulty.pushes = [&] {
        marbles.SetDifficultyParas();
        rocks.SetDifficultyParas();
        air.SetDifficultyParas();
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        DisableByTag({Tag::enemy, Tag::marble});
    };
}

}  // namespace zomilo
