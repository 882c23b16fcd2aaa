/*
 * Builds the goat game: a mountain that sinks past, a pool of falling rocks, the goat, and streams
 * of flakes, leaves and clouds. The goat and the rock spawner are given the same pool, the one to
 * crumble its rocks after a fall, the other to place them. A jump links the two sides: the goat's
 * ray finds a rock by kRockLayer and Tag::wall, and the rock's animation then switches off its
 * collider and at last the rock itself. Pushes and resets arrive through the two callbacks that
 * BuildGOT sets.
 */
#include "minigames/GOT/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/GOT/art"};
const Sound kSting{"minigames/GOT/sting"};

// Goes into each rock's collider and into the goat's layerMask; if the two differed, the ray would
// find no ground.
constexpr Layers kRockLayer = Layer(1);
constexpr float kHooves = -0.6f;

// The crags pass more slowly than the rocks fall.
void AddMountain(Object& scene, const GOT_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    // At the first level's speed of 2.5 the cliffs sink at 1.5 units a second.
    const Velocity sinking = Along({0, -0.6f}, difficulty.speed);
    AddFacingLayers(scene, {.sprite = kArt["cliff"], .axes = ScrollingLayer::alongY, .velocity = sinking}, 20, {0, -4});
}

// It bears nothing from the first crack on, and goes back to its pool when the last bit has faded.
Animator::Def CrumbleAnimation(Object& rock, Collider& coll, SpriteRenderer& look, ParticleSystem& grit) {
    constexpr float kSeconds = 0.45f;
    const std::vector<Sprite> frames = kArt.Frames("rock", 4);
    Object& picture = look.object();
    // Crumbling leaves a rock with its collider off and its picture faded out, so this state sets
    // back everything that crumbling changes before the rock is used again. A new track there
    // needs its counterpart here.
    Animator::State whole{
        .name = "whole",
        .tracks = {track::Enabled(coll, {{0, true}}), track::Frames(look, {{0, frames[0]}}),
                   track::Y(picture, {{0, 0}}), track::Opacity(picture, {{0, 1}})},
    };
    Animator::State crumbling{
        .name = "crumbling",
        .length = kSeconds,
        .tracks = {track::Enabled(coll, {{0, false}}),
                   track::Frames(look, {{0, frames[1]}, {0.08f, frames[2]}, {0.2f, frames[3]}}),
                   track::Y(picture, {{0, 0}, {0.06f, -0.15f}, {kSeconds, -0.7f, Ease::in}}),
                   track::Opacity(picture, {{0.25f, 1}, {kSeconds, 0}})},
        .events = {{0, [&grit] { grit.Play(); }}, {kSeconds, [&rock] { rock.SetActive(false); }}},
    };
    // Only whole leads on to crumbling; there is no way from crumbling back into itself.
    return {.states = {std::move(whole), std::move(crumbling)},
            .transitions = {{.from = "whole", .to = "crumbling", .trigger = "action"}}};
}

GOT_RockController& MakeRock(Object& parent, const GOT_Difficulty& difficulty) {
    Object& rock = parent.Spawn({.name = "Rock", .tag = Tag::wall});
    // Wider than the picture, for the goat lands by its middle, and one hoof on the edge should do.
    Collider& coll = rock.Add<Collider>({.shape = Box{2, 0.5f}, .layer = kRockLayer, .friction = 0, .oneWay = true});
    SpriteRenderer& look = SpawnSprite(rock, {.shadow = DropShadow{}});
    ParticleSystem::Def grit = Burst({kArt["pebble"]}, 7, {2, 5}, {0.3f, 0.45f});
    grit.area = {1.2f, 0.2f};
    // The burst waits for the event at the start of crumbling; otherwise a rock would throw grit
    // as soon as it is placed.
    grit.playOnEnable = false;
    Animator& animator = rock.Add<Animator>(CrumbleAnimation(rock, coll, look, rock.Add<ParticleSystem>(grit)));
    return rock.Add<GOT_RockController>(difficulty, animator);
}

// It pushes off squashed, flies stretched with its legs flung out, and puts them down again at the top.
void DefineLeap(Animator& animator, SkinLayer& look) {
    Object& figure = look.object();
    // Reads the flag anew at each sample, whatever the time, and is listed in both states so that
    // the goat can turn in mid-leap as well as in the fall.
    const Track facing = [&](float) { look.sr.flipX = !animator.GetBool("right"); };
    const Track stretch =
        track::Scale(figure, {{0, {1.3f, 0.7f}}, {0.1f, {0.85f, 1.2f}, Ease::out}, {0.4f, {1, 1}, Ease::inOut}});
    animator.Define({
        .states =
            {
                {.name = "fall", .length = 1, .loop = true, .tracks = {facing}, .events = look.FrameEvents({0}, 0)},
                {.name = "jump",
                 .length = 0.4f,
                 .next = "fall",
                 .tracks = {facing, stretch},
                 .events = look.FrameEvents({0, 1}, 0.03f)},
            },
        .transitions = {{.to = "jump", .trigger = "jump"}},
        .parameters = {{"right", true}},
    });
}

// The stones fly out from behind the dazed goat, so that its face stays clear.
Object& MakeRubble(Object& scene) {
    ParticleSystem::Def stones = Burst({kArt["chunk"], kArt["pebble"], kArt["pebble"]}, 16, {6, 11});
    stones.order = 0;
    return MakeExitParticles(scene, std::move(stones), "goat-hit");
}

GOT_PlayerController& MakeGoat(const Minigame& game, const GOT_Difficulty& difficulty,
                               const Pool<GOT_RockController>& rocks) {
    Object& goat = game.scene.Spawn({.name = "Goat", .tag = Tag::player, .position = GOT_PlayerController::kStart});
    Object& figure = goat.Spawn({.name = "Figure", .z = -0.5f});
    figure.Add<Lean>(1.2f, 10.0f);
    // Added empty and defined on the next line, because the facing track needs both the animator
    // and the skin layer.
    Animator& animator = figure.Add<Animator>();
    DefineLeap(animator, figure.Add<SkinLayer>({.symbol = "goat", .frames = 2}));
    // The body's X is frozen because MovePlayer sets it directly. The ray starts at -0.7 and
    // reaches 0.1, so it covers 0.1 to 0.2 below the hooves at -0.6.
    return goat.Add<GOT_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .rb = goat.Add<Body>({.freezeX = true, .freezeRotation = true}),
        .coll = goat.Add<Collider>({.shape = Capsule{0.7f, -2 * kHooves}, .friction = 0}),
        .animator = animator,
        // Low enough to find a rock that has sunk for two frames since the goat came to rest on it.
        .raycastOrigin = goat.Spawn({.name = "RaycastOrigin", .position = {0, kHooves - 0.1f}}),
        .layerMask = kRockLayer,
        .rocks = rocks,
        .hitParticles = MakeRubble(game.scene),
    });
}

// The speed given here, 2.5 from the first level, holds until a push replaces it.
ParticleSystem& AddFall(Object& scene, std::string_view symbol, float rate, Range spin, uint8_t alpha, float z) {
    return AddStream(scene, {.sprites = {kArt[symbol]},
                             .heading = 270,
                             .rate = rate,
                             .speed = kGOT_Levels.levels[0].speed,
                             .spin = spin,
                             .color = kWhite.WithAlpha(alpha),
                             .z = z});
}

}  // namespace

void BuildGOT(Object& scene) {
    auto& difficulty = scene.Add<GOT_Difficulty>(kGOT_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "GOT", .background = Color::Grey(155), .sting = kSting});

    AddMountain(scene, difficulty);
    ParticleSystem& flakes = AddFall(scene, "flake", 9, 0, 220, 10);
    ParticleSystem& leaves = AddFall(scene, "leaf", 1.5f, {-200, 200}, 255, 12);
    ParticleSystem& clouds = AddFall(scene, "cloud", 0.6f, 0, 80, 15);

    const Pool<GOT_RockController> rocks(scene, GOT_RockSpawner::pooledAmount, MakeRock, difficulty);
    auto& player = MakeGoat(game, difficulty, rocks);
    auto& spawner = scene.Add<GOT_RockSpawner>({difficulty, player, rocks});
    game.controller.HoldUntilLoaded(spawner);

    // The rocks in play need no call of their own, since they read difficulty.speed in each
    // Update.
    difficulty.pushes = [&] {
        spawner.SetDifficultyParas();
        flakes.settings.speed = {difficulty.speed, difficulty.speed + 2};
        SetParticlesSpeed(leaves, difficulty.speed);
        SetParticlesSpeed(clouds, difficulty.speed);
        SetMarblesSpeed(difficulty.speed);
        player.UpdateDifficulty();
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        DisableByTag({Tag::wall, Tag::marble});
        // Has to follow the sweep, for the new rocks carry Tag::wall too and would be switched off
        // with the old ones.
        spawner.CreateInitialRocks();
    };
}

}  // namespace zomilo
