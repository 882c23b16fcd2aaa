/*
 * Puts the scene together: the forest, the drifting leaves, the player, the pinecones with their
 * branches, and the marbles. BuildSQR makes the difficulty first, because the other parts are
 * built with it, and the player before the pinecone spawner, which watches it for a hit. Each pool
 * gets a maker function along with the arguments for it. Two callbacks then keep the scene going:
 * one hands a new level to the spawners and the leaves, the other clears the field for a new run.
 */
#include "minigames/SQR/bg_branches.h"
#include "minigames/SQR/marbles.h"
#include "minigames/SQR/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/SQR/art"};
const Sound kSting{"minigames/SQR/sting"};

constexpr DropShadow kShadow{.offset = RelocateShadow::Offset(RelocateShadow::Direction::down_left)};
// The bottom is for pinecones that have been knocked off. It must stay below -7, the lowest height
// at which they enter, or a new one would start out of bounds.
constexpr Bounds kPineconeBounds{.bottom = -8, .top = 5};

// Makes the branches of both pools, which differ in symbol, depth and velocity. Only the top is
// bounded, since they come in from below and rise.
Drifter& MakeBgBranch(Object& parent, std::string_view symbol, float z, const Velocity& rise) {
    return SpawnSprite(parent, {.sprite = kArt[symbol]}, {}, z)
        .object()
        .Add<Drifter>({.velocity = rise, .bounds = {.top = 5}});
}

SQR_BgBranchSpawner& MakeForest(Object& scene, const SQR_Difficulty& difficulty) {
    using Spawner = SQR_BgBranchSpawner;
    // Slower than the pinecones, which gives depth: at a scroll speed of 6 the outer trunks rise
    // at 4 and the middle branches at 3. The outer branches share the velocity of their trunks, or
    // they would slide along them.
    const Velocity outer = Along({0, 1 / 1.5f}, difficulty.scroll_speed);
    const Velocity middle = Along({0, 0.5f}, difficulty.scroll_speed);
    AddBackdrop(scene, kArt["backdrop"]);
    for (const float side : {-1.0f, 1.0f}) {
        // The left trunk shows the picture as drawn, the right one its mirror image.
        scene.Spawn({.name = "Trunk", .position = {side * Spawner::kTrunkX, 0}, .z = 19, .scale = {-side, 1}})
            .Add<ScrollingLayer>({.sprite = kArt["trunk"], .axes = ScrollingLayer::alongY, .velocity = outer});
    }
    return scene.Add<Spawner>({
        .difficulty = difficulty,
        .branches = {scene, Spawner::pooledAmount, MakeBgBranch, "bg-branch", 20.0f, outer},
        .branches2 = {scene, Spawner::pooledAmount2, MakeBgBranch, "bg-branch-2", 30.0f, middle},
    });
}

// The leaves start at half the scroll speed of the first level, 4 / 2 = 2 units a second. The
// difficulty callback in BuildSQR replaces this with a range from half to the full speed of the
// level.
ParticleSystem& MakeUpdraught(Object& scene) {
    return AddStream(scene, {
                                .sprites = {kArt["leaf"]},
                                .heading = 90,
                                .rate = 5,
                                .speed = kSQR_Levels.levels[0].scroll_speed / 2,
                                .size = {0.5f, 1},
                                .spin = {-240, 240},
                                .color = Color::Hex(0xe6ffec, 170),
                                .z = 10,
                            });
}

SQR_PineconeController& MakePinecone(Object& parent, const Velocity& rise) {
    // Tag, collider and controller belong on this one object: the player checks the tag of what it
    // touches and then fetches the controller from the same object.
    Object& pinecone = parent.Spawn({.name = "Pinecone", .tag = Tag::enemy, .z = 2});
    pinecone.Add<Collider>({.shape = Circle{0.4f}});
    // The picture is a child, so that its swaying does not turn the object with the collider.
    SpawnSprite(pinecone, {.sprite = kArt["pinecone"], .shadow = kShadow})
        .object()
        .Add<IdleMotion>({.period = 0.7f, .sway = 7});
    pinecone.Add<Drifter>({.velocity = rise, .bounds = kPineconeBounds});
    // Without gravity only the drifter moves it, until Fall gives it weight.
    return pinecone.Add<SQR_PineconeController>(pinecone.Add<Body>({.gravityScale = 0}));
}

// It has the velocity and the bounds of the pinecones, so a pinecone stays at its branch until it
// falls. The prop tag is what lets a reset clear it away.
SQR_BranchController& MakeBranch(Object& parent, const Velocity& rise) {
    Object& branch = parent.Spawn({.name = "Branch", .tag = Tag::prop, .z = 3});
    branch.Add<SpriteRenderer>({.sprite = kArt["branch"], .shadow = kShadow});
    return branch.Add<SQR_BranchController>({.velocity = rise, .bounds = kPineconeBounds});
}

// It flutters, facing the way in which it was last steered.
Animator::Def GlideAnimation(Object& figure, SkinLayer& look) {
    // The picture faces left as drawn, so 1 is left and -1 is right. Two frames of 0.12 seconds
    // fill the length of 0.24. The rotation track holds the figure upright, which also clears an
    // angle left over from a tumble.
    const auto glide = [&](std::string name, float facing) {
        return Animator::State{
            .name = std::move(name),
            .length = 0.24f,
            .loop = true,
            .tracks = {track::Scale(figure, {{0, {facing, 1}}}), track::Rotation(figure, {{0, 0}})},
            .events = look.FrameEvents({0, 1}, 0.12f),
        };
    };
    // No transition leads into or out of the tumble: the player starts it by name on a hit, and it
    // loops until the animator is reset.
    return {
        .states =
            {
                glide("left", 1),
                glide("right", -1),
                {.name = "tumble",
                 .length = 0.6f,
                 .loop = true,
                 .tracks = {track::Rotation(figure, {{0, 0}, {0.6f, -360}})}},
            },
        .transitions =
            {
                {.from = "left", .to = "right", .when = {{"left", false}}},
                {.from = "right", .to = "left", .when = {{"left", true}}},
            },
        .parameters = {{"left", true}},
    };
}

// The burst belongs to the scene and not to the player, so it stays at the place of the hit while
// the player falls away.
Object& MakeCrash(Object& scene) {
    ParticleSystem::Def scales = Burst({kArt["leaf"], kArt["leaf"], kArt["spark"]}, 22);
    scales.color = Color::Hex(0x8f4f2a);
    scales.color2 = Color::Hex(0xffc27a);
    return MakeHitParticles(scene, scales);
}

SQR_PlayerController& MakeSquirrel(const Minigame& game) {
    Object& squirrel =
        game.scene.Spawn({.name = "Squirrel", .tag = Tag::player, .position = SQR_PlayerController::kStart});
    // Movement is split over three nested objects: the controller moves the outer one, the lean
    // and the bobbing act on this one, and the animator turns and mirrors the figure inside. On a
    // single object they would overwrite each other's rotation.
    Object& banking = squirrel.Spawn({.name = "Banking"});
    banking.Add<Lean>(2.5f, 20.0f);
    banking.Add<IdleMotion>({.period = 1.1f, .bob = {0, 0.05f}});
    Object& figure = banking.Spawn({.name = "Figure"});
    SkinLayer& look =
        figure.Add<SkinLayer>({.symbol = "squirrel", .frames = 2, .hitSymbol = "squirrel-hit", .shadow = kShadow});

    return squirrel.Add<SQR_PlayerController>({
        .game = game,
        .rb = squirrel.Add<Body>({.gravityScale = 0, .freezeRotation = true}),
        // Just wide enough that a pinecone at the edge reaches the place where it wraps around.
        .coll = squirrel.Add<Collider>({.shape = Circle{0.44f}, .trigger = true}),
        .look = look,
        .animator = figure.Add<Animator>(GlideAnimation(figure, look)),
        .hitParticles = MakeCrash(game.scene),
    });
}

}  // namespace

void BuildSQR(Object& scene) {
    auto& difficulty = scene.Add<SQR_Difficulty>(kSQR_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "SQR", .background = {109, 186, 255}, .sting = kSting});

    auto& forest = MakeForest(scene, difficulty);
    ParticleSystem& leaves = MakeUpdraught(scene);

    auto& player = MakeSquirrel(game);
    const Velocity rise = Along({0, 1}, difficulty.scroll_speed);
    auto& pinecones = scene.Add<SQR_PineconeSpawner>({
        .difficulty = difficulty,
        .player = player,
        .pinecones = {scene, SQR_PineconeSpawner::pooledAmount, MakePinecone, rise},
        .branches = {scene, SQR_PineconeSpawner::pooledAmount, MakeBranch, rise},
    });
    auto& marbles = scene.Add<SQR_MarbleSpawner>(difficulty);
    game.controller.HoldUntilLoaded(pinecones, marbles, forest, leaves.object());

    // What the two callbacks capture are references to objects of the scene, so they can run after
    // this function has returned. A plain local captured in this way would dangle.
    difficulty.pushes = [&] {
        // The pinecones and the forest replace their whole timer and begin to count anew, while
        // the marbles only change their period.
        pinecones.SetDifficultyParas();
        marbles.SetDifficultyParas();
        forest.SetDifficultyParas();
        SetParticlesSpeed(leaves, {difficulty.scroll_speed / 2, difficulty.scroll_speed});
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        // Disabling a pinecone also takes away its gravity and rotation, so it comes out of the
        // pool ready to hang again. Background branches are given none of these tags and drift on
        // through a reset.
        DisableByTag({Tag::enemy, Tag::marble, Tag::prop});
    };
}

}  // namespace zomilo
