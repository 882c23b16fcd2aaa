/*
 * Builds the FLA scene from objects and components: a drifting beach, the flamingo on two jointed
 * legs, a badge, and pools of shells. One difficulty component paces scenery, shells and marbles
 * alike through its scroll_speed, so BuildFLA makes it before anything that reads it. The bird
 * comes before the badge and the shell spawner because both are given a reference to it. Two
 * callbacks then tie the parts together, one passing on a change of difficulty and one putting the
 * round back to its start.
 */
#include "minigames/FLA/badge.h"
#include "minigames/FLA/player.h"
#include "minigames/FLA/scenery.h"
#include "minigames/FLA/shells.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/FLA/art"};
const Sound kSting{"minigames/FLA/sting"};

constexpr DropShadow kShadow{
    .offset = RelocateShadow::Offset(RelocateShadow::Direction::up_left), .color = Color::Grey(77), .behind = 0.5f};
constexpr DropShadow kLegShadow{.offset = {-0.1875f, 0.0625f}, .color = Color::Grey(190), .behind = 0.5f};

// Of each kind, sand and water, so forty sprites in all.
constexpr int kSpecks = 20;
// From the head: where the body sits on the legs, and the height at which a standing leg just reaches the sand.
constexpr Vec2 kHips{1.125f, -1.875f};
// Limbs are children of the bird, so the world height of a knee is turned into a local one by
// taking off the bird's own starting height of 3.03125.
constexpr float kKneeY =
    FLA_Leg::kSand + FLA_Leg::kStandingLength * FLA_Leg::kUnitsPerLength - FLA_PlayerController::kStart.y;

void AddBeach(Object& scene, const FLA_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    Object& surf = scene.Spawn({.name = "Surf", .z = 10});
    surf.Add<ScrollingLayer>({.sprite = kArt["surf"],
                              .axes = ScrollingLayer::alongX,
                              .velocity = Along({0.75f, 0}, difficulty.scroll_speed)});
    surf.Add<IdleMotion>({.period = 2.2f, .bob = {0, 0.04f}});

    // The height of 0 is a placeholder, since a cloud draws its height when it begins and also
    // shifts its x by up to half a unit. Each cloud needs its own call to FLA_CloudController, as
    // the result carries that cloud's speed.
    for (const float x : {-4.0f, -1.3f, 1.5f, 4.2f}) {
        SpawnSprite(scene, {.sprite = kArt["cloud"]}, {x, 0}, 30)
            .object()
            .Add<Wanderer>(FLA_CloudController(difficulty));
    }
    // Palms have no step at the beginning, so unlike clouds and specks they start exactly where
    // they are put here.
    for (const Vec2 at : {Vec2{-3.4f, 1.25f}, Vec2{2.6f, 1.05f}}) {
        SpawnSprite(scene, {.sprite = kArt["palm"]}, at, 2.8f).object().Add<Wanderer>(FLA_PalmController(difficulty));
    }
    for (int i = 0; i < kSpecks; ++i) {
        Object& sand = SpawnSprite(scene, {.sprite = kArt["sand-speck"]}, {}, 3).object();
        // The speck is passed to its own controller because its pace is worked out from its
        // current height.
        sand.Add<Wanderer>(FLA_SandParticleController(difficulty, sand));
        SpriteRenderer& water = SpawnSprite(scene, {.sprite = kArt["water-speck"]}, {}, 3);
        water.object().Add<Wanderer>(FLA_WaterParticleController(difficulty, water));
    }
}

FLA_ShellController& MakeShell(Object& parent, std::string_view symbol, const Velocity& drift) {
    // The enemy tag is what FLA_FootController looks for on contact, and what the reset uses to
    // clear shells away.
    Object& shell = parent.Spawn({.name = "Shell", .tag = Tag::enemy});
    shell.Add<Collider>({.shape = Box{0.62f, 0.44f}, .trigger = true});
    // The picture is a child, so its squash does not reach the collider on the shell itself.
    SpawnSprite(shell, {.sprite = kArt[symbol], .shadow = kShadow})
        .object()
        .Add<IdleMotion>({.period = 0.5f, .squash = 0.05f});
    // Just the right bound is set here, because shells come in from beyond the left edge, at x -6
    // or further out.
    return shell.Add<FLA_ShellController>({.velocity = drift, .bounds = {.right = 6.5f}});
}

FLA_Leg MakeLeg(Object& bird, float kneeX, float z) {
    const auto addLimb = [&](std::string_view symbol, float nearer) -> SpriteRenderer& {
        // A lower z is nearer. The left leg's foot at 0.09 covers its shin at 0.1, and that whole
        // leg lies in front of the right one, at 0.19 to 0.2.
        return SpawnSprite(bird, {.sprite = kArt[symbol], .shadow = kLegShadow}, {kneeX, kKneeY}, z - nearer);
    };
    SpriteRenderer& shin = addLimb("leg", 0);
    SpriteRenderer& foot = addLimb("foot", 0.01f);
    foot.object().tag = Tag::player;
    foot.object().Add<Collider>({.shape = Box{0.4f, 0.3f}, .offset = {-0.18f, -0.02f}, .trigger = true});
    return {.shin = shin.object(), .foot = foot.object(), .limbs = {&addLimb("upper-leg", 0.01f), &shin, &foot}};
}

// The body rocks on its hips: gently at rest, forward into a step, and back from a hit.
Animator::Def BodyAnimation(Object& hips) {
    // Both tracks act on the hips and not on the body, so the bird turns and squashes about the
    // point where it sits on its legs.
    const auto rock = [&](Curve<float> degrees, Curve<Vec2> scale) {
        return std::vector{track::Rotation(hips, std::move(degrees)), track::Scale(hips, std::move(scale))};
    };
    // "stand" starts and ends at 0 degrees, so it loops without a jerk, and "land" ends in the
    // same pose to lead into it. The lone scale key in "stand" sets the size back to 1 after a
    // squash that was cut short. "hit" names no next state and comes to rest at -6 degrees.
    return {.states = {
                {.name = "stand",
                 .length = 1.2f,
                 .loop = true,
                 .tracks = rock({{0, 0}, {0.6f, -2.5f, Ease::inOut}, {1.2f, 0, Ease::inOut}}, {{0, {1, 1}}})},
                {.name = "land",
                 .length = 0.4f,
                 .next = "stand",
                 .tracks = rock({{0, 0}, {0.1f, -9, Ease::out}, {0.26f, 7, Ease::inOut}, {0.4f, 0, Ease::inOut}},
                                {{0, {1, 1}}, {0.08f, {1.05f, 0.93f}}, {0.3f, {1, 1}, Ease::out}})},
                {.name = "hit",
                 .length = 0.8f,
                 .tracks = rock({{0, -18}, {0.8f, -6, Ease::outElastic}},
                                {{0, {0.85f, 1.2f}}, {0.8f, {1, 1}, Ease::outElastic}})},
            }};
}

Object& MakeSandSpray(Object& scene) {
    Object& spray = scene.Spawn({.name = "Sand", .active = false});
    ParticleSystem::Def grains = Burst({kArt["sand-speck"]}, 8, {2, 4}, {0.2f, 0.35f});
    grains.direction = {10, 120};
    spray.Add<ParticleSystem>(grains);
    return spray;
}

ParticleSystem::Def Feathers() {
    ParticleSystem::Def feathers = Burst({kArt["leaf"], kArt["spark"]}, 22);
    feathers.color2 = Color::Hex(0xff7fae);
    return feathers;
}

FLA_PlayerController& MakeFlamingo(const Minigame& game, const FLA_Difficulty& difficulty) {
    using Player = FLA_PlayerController;
    Object& bird = game.scene.Spawn({.name = "Flamingo", .position = Player::kStart, .z = -1});
    // At x 1.125 the hips are midway between the knees, at 0.90625 and 1.34375. The body below is
    // shifted by -kHips, which brings its origin back to the head while the hips remain the pivot.
    Object& hips = bird.Spawn({.name = "Hips", .position = kHips});
    const FLA_Leg leftLeg = MakeLeg(bird, Player::kLeftKneeX, 0.1f);
    const FLA_Leg rightLeg = MakeLeg(bird, Player::kRightKneeX, 0.2f);

    auto& player = bird.Add<Player>({
        .game = game,
        .difficulty = difficulty,
        .leftLeg = leftLeg,
        .rightLeg = rightLeg,
        .look = hips.Spawn({.name = "Body", .position = -kHips})
                    .Add<SkinLayer>({.symbol = "flamingo", .hitSymbol = "flamingo-hit", .shadow = kShadow}),
        .animator = hips.Add<Animator>(BodyAnimation(hips)),
        .sand = MakeSandSpray(game.scene),
        .hitParticles = MakeHitParticles(game.scene, Feathers()),
        .exitParticles = MakeExitParticles(game.scene, Feathers(), "knockout"),
    });
    // The feet can be given their controllers only now: these need the player, and the player
    // needed the finished legs.
    leftLeg.foot.Add<FLA_FootController>(player);
    rightLeg.foot.Add<FLA_FootController>(player);
    return player;
}

void AddBadge(Object& scene, const PlayerController& bird) {
    // A scale of zero keeps the badge out of sight at first, its picture included.
    Object& badge = scene.Spawn({.name = "Badge", .position = {3.9f, 2.2f}, .z = -2, .scale = {0, 0}});
    badge.Add<FLA_Badge>(bird);
    Object& picture = badge.Spawn({.name = "Picture"});
    picture.Add<SkinLayer>({.symbol = "badge", .shadow = kShadow});
    // The bob belongs to the picture, which leaves the position and scale of the badge itself
    // alone.
    picture.Add<IdleMotion>({.period = 0.4f, .bob = {0.06f, 0}});
}

}  // namespace

void BuildFLA(Object& scene) {
    auto& difficulty = scene.Add<FLA_Difficulty>(kFLA_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "FLA", .background = {46, 219, 255}, .sting = kSting});

    AddBeach(scene, difficulty);
    auto& player = MakeFlamingo(game, difficulty);
    AddBadge(scene, player);
    const Velocity drift = Along({1, 0}, difficulty.scroll_speed);
    // Three kinds with three shells each make nine at most. When the kind that was drawn has run
    // out, the spawner falls back on the first and then the second.
    auto& shells = scene.Add<FLA_ShellSpawner>({
        .difficulty = difficulty,
        .player = player,
        .shells1 = {scene, FLA_ShellSpawner::pooledAmount, MakeShell, "shell-1", drift},
        .shells2 = {scene, FLA_ShellSpawner::pooledAmount, MakeShell, "shell-2", drift},
        .shells3 = {scene, FLA_ShellSpawner::pooledAmount, MakeShell, "shell-3", drift},
    });
    game.controller.HoldUntilLoaded(shells, player);

    // Both callbacks are kept after this function returns. The names they use are references to
    // components of the scene, and a plain local must not be added to them.
    difficulty.pushes = [&] {
        shells.SetDifficultyParas();
        SetMarblesSpeed(difficulty.scroll_speed);
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        // Left as they were, three shells in a row from the last round would force a marble as the
        // first item of the next.
        shells.noMarbleCombo = shells.marbleCombo = 0;
        DisableByTag({Tag::enemy, Tag::marble});
    };
}

}  // namespace zomilo
