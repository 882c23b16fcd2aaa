/*
 * Assembles the sword minigame: a scrolling battlefield, a sword and a heart on one shared pivot,
 * and pools of arrows and containers that aim at the heart. BuildSWO makes them in order of need,
 * since the heart takes the sword and the missiles take the heart by reference. A reset runs in
 * two steps: the first clears the field and raises a flag on SWO_Reset, and the second, run from
 * that component's Update, restores the sword, the arrow spawner and the heart.
 */
#include "minigames/SWO/arrows.h"
#include "minigames/SWO/heart.h"
#include "minigames/SWO/reset.h"
#include "minigames/SWO/scenery.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/SWO/art"};
const Sound kSting{"minigames/SWO/sting"};
const SoundEffect kArrowCut{Sound{"minigames/SWO/arrow-cut"}, 1, {0.75f, 1.25f}};
const SoundEffect kContainerCut{Sound{"minigames/SWO/container-cut"}};

// Of the heart and the sword.
constexpr Vec2 kPivot{0, -3};
// Seconds. What has been cut is gone a moment later.
constexpr float kBreakTime = 0.45f;

void AddLayer(Object& scene, std::string_view symbol, float z, SWO_BGController::Def motion) {
    Object& layer = scene.Spawn({.name = "Scenery", .z = z});
    // The strip is three periods wide, 36 units. SWO_BGController keeps its x below 6 and steps it
    // back by 12, so with 18 units to either side of its middle it still covers 12 at both
    // extremes, and the step lands on the same part of the picture.
    layer.Add<TiledSprite>({.sprite = kArt[symbol], .size = {3 * SWO_BGController::kPeriod, 0}});
    layer.Add<SWO_BGController>(motion);
}

// They rise from behind the mountains.
SWO_ArrowFarController& MakeFarArrow(Object& parent) {
    // Depth 35 lies between bg-3 at 30 and bg-4 at 40, so the three nearer layers can hide where
    // it starts.
    Object& arrow = SpawnSprite(parent, {.sprite = kArt["far-arrow"]}, {}, 35).object();
    AddClip(arrow, {.length = 0.1f, .tracks = {track::Opacity(arrow, {{0, 0}, {0.1f, 1}})}});
    return arrow.Add<SWO_ArrowFarController>();
}

void AddBattlefield(Object& scene, const SWO_Difficulty& difficulty, const PlayerController& player) {
    AddBackdrop(scene, kArt["backdrop"]);
    // The further the layer, the smaller its pace: at a bgSpeed of 2 these four move at 2, 1, 0.67
    // and 0.5 units a second, which gives the view its depth.
    AddLayer(scene, "bg-1", 10, {.difficulty = difficulty, .pace = 1});
    AddLayer(scene, "bg-2", 20, {.difficulty = difficulty, .pace = 0.5f});
    AddLayer(scene, "bg-3", 30, {.difficulty = difficulty, .pace = 1.0f / 3});
    // Only this layer has a range of heights, so it alone climbs or sinks after a step back; the
    // others stay at 0.
    AddLayer(scene, "bg-4", 40, {.difficulty = difficulty, .pace = 0.25f, .heights = {-0.5f, 0}});
    scene.Add<SWO_ArrowFarSpawner>({
        .difficulty = difficulty,
        .player = player,
        .arrows = {scene, SWO_ArrowFarSpawner::pooledAmount, MakeFarArrow},
    });
}

// A part of something cut, which tumbles away and fades each time its parent is activated.
void AddShard(Object& wreck, std::string_view symbol, Vec2 way, float turn) {
    Object& shard = SpawnSprite(wreck, {.sprite = kArt[symbol], .order = kEffectOrder}).object();
    AddClip(shard, {.length = kBreakTime,
                    .tracks = {track::Position(shard, {{0, {0, 0}}, {kBreakTime, way, Ease::out}}),
                               track::Rotation(shard, {{0, 0}, {kBreakTime, turn, Ease::out}}),
                               track::Opacity(shard, {{kBreakTime / 2, 1}, {kBreakTime, 0}})}});
}

Object& MakeWreck(Object& missile) {
    // It starts inactive because its sparks and shards play when it is activated, which
    // BreakAnimation does.
    Object& wreck = missile.Spawn({.name = "Wreck", .active = false});
    wreck.Add<ParticleSystem>(Burst({kArt["spark"]}, 8, {3, 7}, {0.2f, kBreakTime}));
    return wreck;
}

// On "break" the wreck takes the place of the whole.
Animator::Def BreakAnimation(Object& whole, Object& wreck) {
    // Both states set both objects at time 0, so just one of whole and wreck shows at a time, and
    // entering "fly" again undoes a break.
    const auto showing = [&](bool broken) {
        return std::vector{track::Active(whole, {{0, !broken}}), track::Active(wreck, {{0, broken}})};
    };
    return {.states = {{.name = "fly", .tracks = showing(false)}, {.name = "break", .tracks = showing(true)}},
            .transitions = {{.to = "break", .trigger = "break"}}};
}

SWO_ArrowController& MakeArrow(Object& parent, const Object& heart) {
    Object& arrow = parent.Spawn({.name = "Arrow", .tag = Tag::enemy});
    arrow.Add<Collider>({.shape = Box{0.3f, 1.1f}, .trigger = true});
    // Whole and wreck are children of the arrow, so the animator can switch either off while the
    // arrow itself, with its collider and controller, stays active.
    Object& whole = SpawnSprite(arrow, {.sprite = kArt["arrow"], .shadow = DropShadow{}}).object();
    Object& wreck = MakeWreck(arrow);
    AddShard(wreck, "arrow-head", {0.8f, -0.2f}, -140);
    AddShard(wreck, "arrow-tail", {-0.7f, -0.7f}, 110);
    return arrow.Add<SWO_ArrowController>(
        {.target = heart, .animator = arrow.Add<Animator>(BreakAnimation(whole, wreck)), .hitSound = kArrowCut});
}

SWO_MarbleContainerController& MakeContainer(Object& parent, const Object& heart) {
    Object& container = parent.Spawn({.name = "Container"});
    // The marble's own size, so that both reach the heart in the same step.
    container.Add<Collider>({.shape = Circle{MarbleController::kRadius}, .trigger = true});
    // The size animation acts on this object and the idle squash on its child, so the two do not
    // write the same scale.
    Object& whole = container.Spawn({.name = "Bubble"});
    SpawnSprite(whole, {.sprite = kArt["container"]}).object().Add<IdleMotion>({.period = 0.22f, .squash = 0.08f});
    Object& wreck = MakeWreck(container);
    AddFlash(wreck, kArt["container-broken"], kBreakTime, 1.4f);

    Animator::Def animation = BreakAnimation(whole, wreck);
    // "deliver" ends at size 0, so "fly" has to set 1 again, or a container reused from the pool
    // would stay invisible.
    animation.states.front().tracks.push_back(track::Size(whole, {{0, 1}}));
    animation.states.push_back(
        {.name = "deliver", .length = 0.15f, .tracks = {track::Size(whole, {{0, 1}, {0.15f, 0, Ease::in}})}});
    animation.transitions.push_back({.from = "fly", .to = "deliver", .trigger = "deliver"});
    return container.Add<SWO_MarbleContainerController>(
        {.target = heart, .animator = container.Add<Animator>(animation), .hitSound = kContainerCut});
}

SWO_PlayerController& MakeSword(const Minigame& game) {
    Object& sword = game.scene.Spawn({.name = "Sword", .tag = Tag::bullet, .position = kPivot, .z = -1});
    Object& figure = sword.Spawn({.name = "Figure"});
    figure.Add<IdleMotion>({.period = 1.3f, .bob = {0, 0.04f}});
    // The box is 2.05 long about a middle 2.125 above the pivot, so the blade reaches from 1.1 to
    // 3.15 units away from the heart.
    return sword.Add<SWO_PlayerController>({
        .game = game,
        // Wider than its tip moves in a frame, and clear of a container that has reached the heart.
        .coll = sword.Add<Collider>({.shape = Box{0.7f, 2.05f}, .offset = {0, 2.125f}, .trigger = true}),
        .look = figure.Add<SkinLayer>({.symbol = "sword", .hitSymbol = "sword-hit"}),
    });
}

// A flag and not a trigger drives this, so the heart stays in "hit" until the flag is false again,
// even after the 0.6 seconds have run out.
Animator::Def HeartAnimation(SpriteRenderer& picture) {
    Object& figure = picture.object();
    return {
        .states = {{.name = "beat",
                    .length = 0.8f,
                    .loop = true,
                    .tracks = {track::Frames(picture, {{0, kArt["heart"]}}),
                               track::Size(figure, {{0, 1}, {0.1f, 1.14f}, {0.2f, 1}, {0.3f, 1.08f}, {0.45f, 1}})}},
                   {.name = "hit",
                    .length = 0.6f,
                    .tracks = {track::Frames(picture, {{0, kArt["heart-hit"]}}),
                               track::Scale(figure, {{0, {1.5f, 0.6f}}, {0.6f, {1, 1}, Ease::outElastic}})}}},
        .transitions = {{.to = "hit", .when = {{"hit", true}}},
                        {.from = "hit", .to = "beat", .when = {{"hit", false}}}},
    };
}

SWO_HeartController& MakeHeart(Object& scene, SWO_PlayerController& player) {
    Object& heart = scene.Spawn({.name = "Heart", .tag = Tag::player, .position = kPivot, .z = -2});
    ParticleSystem::Def drops = Burst({kArt["spark"]}, 20);
    drops.color = Color::Hex(0xff4d6d);
    drops.color2 = Color::Hex(0xffd0da);
    return heart.Add<SWO_HeartController>({
        .player = player,
        .coll = heart.Add<Collider>({.shape = Circle{0.35f}, .trigger = true}),
        .animator = heart.Add<Animator>(HeartAnimation(SpawnSprite(heart, {.shadow = DropShadow{}}))),
        .particles = MakeHitParticles(heart, drops),
    });
}

}  // namespace

void BuildSWO(Object& scene) {
    auto& difficulty = scene.Add<SWO_Difficulty>(kSWO_Levels);
    // Added ahead of AddMinigame, which brings the scene's reset, so that a flag raised there is
    // first seen in the next frame.
    auto& secondStep = scene.Add<SWO_Reset>();
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "SWO", .background = {74, 210, 205}, .sting = kSting});

    auto& player = MakeSword(game);
    auto& heart = MakeHeart(scene, player);
    AddBattlefield(scene, difficulty, player);
    auto& arrows = scene.Add<SWO_ArrowSpawner>({
        .difficulty = difficulty,
        .player = player,
        .marbleSpawner = scene.Add<SWO_MarbleSpawner>(
            Pool<SWO_MarbleContainerController>(scene, SWO_MarbleSpawner::pooledAmount, MakeContainer, heart.object())),
        .arrows = {scene, SWO_ArrowSpawner::pooledAmount, MakeArrow, heart.object()},
    });
    game.controller.HoldUntilLoaded(arrows);

    difficulty.pushes = [&] { arrows.SetDifficultyParas(); };
    game.reset.steps = [&] {
        DisableByTag({Tag::enemy, Tag::marble});
        secondStep.resetPlayerNextFrame = true;
    };
    secondStep.steps = [&] {
        player.ResetPlayer();
        arrows.SetDifficultyParas();
        heart.Reset();
    };
}

}  // namespace zomilo
