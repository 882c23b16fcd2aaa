/*
 * Builds the frog game: the scrolling river, pools of lilypads and rocks, the frog with its
 * splash, and the two callbacks that tie them together. BuildFRO creates the parts in order of
 * need, and the Make helpers return the component that a later step wants. After that the
 * difficulty drives the scene: its pushes callback hands the current speed to the spawners, the
 * flotsam and the marbles in play, while the reset callback clears the river and starts it again.
 */
#include "minigames/FRO/player.h"
#include "minigames/FRO/rocks.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/FRO/art"};
const Sound kSting{"minigames/FRO/sting"};

constexpr DropShadow kShadow{.offset = RelocateShadow::Offset(RelocateShadow::Direction::down_left)};
// Only the bottom is bounded, since pads and rocks drift down.
constexpr Bounds kRiver{.bottom = -6};
// A marble this near the middle is in a lane of the rocks.
constexpr float kRockLanes = 1.6f;

// What the river carries along. The level gives it its pace.
ParticleSystem& MakeFlotsam(Object& scene, std::vector<Sprite> sprites, float z) {
    ParticleSystem& flotsam = AddStream(
        scene,
        {.sprites = std::move(sprites), .heading = 270, .size = {0.6f, 1.1f}, .color = kWhite.WithAlpha(70), .z = z});
    // Switched off until SetFlowing supplies speed, lifetime and rate, none of which is set here.
    flotsam.object().SetActive(false);
    return flotsam;
}

void SetFlowing(ParticleSystem& flotsam, Range speed, float lifetime, float rate) {
    flotsam.settings.speed = speed;
    flotsam.settings.lifetime = lifetime;
    flotsam.settings.rate = rate;
    // Last, so that the stream wakes with its new settings already in place.
    flotsam.object().SetActive(true);
}

std::vector<Sprite> RipplesAndAFewFish() {
    std::vector<Sprite> sprites(7, kArt["ripple"]);
    sprites.push_back(kArt["fish"]);
    return sprites;
}

FRO_LilypadController& MakeLilypad(Object& parent, const Velocity& flow) {
    Object& pad = parent.Spawn({.name = "Lilypad", .tag = Tag::prop, .z = -1});
    SpawnSprite(pad, {.sprite = kArt["lilypad"], .shadow = kShadow})
        .object()
        .Add<IdleMotion>({.period = 2.6f, .sway = 25, .squash = 0.02f});
    return pad.Add<FRO_LilypadController>({.velocity = flow, .bounds = kRiver});
}

FRO_RockController& MakeRock(Object& parent, const Velocity& fall) {
    Object& rock = parent.Spawn({.name = "Rock", .tag = Tag::enemy, .z = -2});
    rock.Add<Collider>({.shape = Circle{0.42f}});
    // The shiver goes on the picture's own object, so it moves neither the collider nor the
    // drifting rock.
    SpawnSprite(rock, {.sprite = kArt["rock"]}).object().Add<IdleMotion>({.period = 0.3f, .sway = 4, .squash = 0.04f});
    return rock.Add<FRO_RockController>({.velocity = fall, .bounds = kRiver});
}

// Seen from above, the frog grows towards the top of a hop.
Animator::Def HopAnimation(Object& figure) {
    // The hop peaks at 0.11, half of its 0.22 seconds. The landing begins squashed at 1.25 by 0.8
    // and ends at 1 by 1, which is the first key of rest, so the change to rest shows no jolt.
    const auto scale = [&](Curve<Vec2> keys) { return std::vector{track::Scale(figure, std::move(keys))}; };
    return {.states = {
                {.name = "rest",
                 .length = 0.8f,
                 .loop = true,
                 .tracks = scale({{0, {1, 1}}, {0.4f, {1.05f, 0.97f}, Ease::inOut}, {0.8f, {1, 1}, Ease::inOut}})},
                {.name = "hop",
                 .length = 0.22f,
                 .tracks = scale({{0, {0.9f, 1.1f}}, {0.11f, {1.2f, 1.3f}, Ease::out}, {0.22f, {1, 1}, Ease::in}})},
                {.name = "land",
                 .length = 0.2f,
                 .next = "rest",
                 .tracks = scale({{0, {1.25f, 0.8f}}, {0.2f, {1, 1}, Ease::outBack}})},
            }};
}

// Rings spread while the frog spins and goes under. Returns the frog's picture.
SpriteRenderer& AnimateSplash(Object& splash) {
    const std::vector<Sprite> frames = kArt.Frames("splash", 3);
    SpriteRenderer& water = SpawnSprite(splash, {.sprite = frames[0]}, {}, 0.1f);
    // Spawned without a sprite; its renderer goes to the player as sinkingFrog. The frog holds
    // full size for 0.4 seconds, and by 0.6 the rings have faded, so the last stretch shows it
    // shrinking alone.
    SpriteRenderer& frog = SpawnSprite(splash, {});
    AddClip(splash, {.length = 1,
                     .tracks = {
                         track::Frames(water, {{0, frames[0]}, {0.1f, frames[1]}, {0.22f, frames[2]}}),
                         track::Size(water.object(), {{0, 0.8f}, {0.6f, 1.3f, Ease::out}}),
                         track::Opacity(water.object(), {{0.3f, 1}, {0.6f, 0}}),
                         track::Rotation(frog.object(), {{0, 0}, {1, 400, Ease::in}}),
                         track::Size(frog.object(), {{0.4f, 1}, {1, 0, Ease::in}}),
                     }});
    return frog;
}

FRO_PlayerController& MakeFrog(const Minigame& game, const FRO_Difficulty& difficulty, const FRO_LilypadSpawner& pads) {
    Object& frog = game.scene.Spawn(
        {.name = "Frog", .tag = Tag::player, .position = FRO_LilypadSpawner::kStartingPad, .z = -2.5f});
    Object& figure = frog.Spawn({.name = "Figure"});
    figure.Add<Lean>(4.0f, 60.0f);
    ParticleSystem::Def drops = Burst({kArt["drop"], kArt["drop"], kArt["spark"]}, 18, {5, 9});
    drops.color2 = Color::Hex(0x9ff0e0);
    Object& splash = MakeHitParticles(game.scene, drops);
    // The splash hangs on the scene and not on the frog, so it does not follow the frog's moves
    // and has to be given its depth.
    splash.SetZ(frog.Z());

    return frog.Add<FRO_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .lilypads = pads,
        .coll = frog.Add<Collider>({.shape = Circle{0.36f}}),
        .look = figure.Add<SkinLayer>({.symbol = "frog", .frames = 2, .shadow = kShadow}),
        .animator = figure.Add<Animator>(HopAnimation(figure)),
        .splashTR = splash,
        .sinkingFrog = AnimateSplash(splash),
        .exitParticles = MakeExitParticles(game.scene, drops, "knockout"),
    });
}

}  // namespace

void BuildFRO(Object& scene) {
    auto& difficulty = scene.Add<FRO_Difficulty>(kFRO_Levels);
    const Minigame game = AddMinigame(scene, difficulty, {.code = "FRO", .background = {0, 163, 107}, .sting = kSting});

    // A pace of 1 is the full level speed, as the pads have; 0.25 lets the bed and the banks pass
    // at a quarter of it.
    const auto downstream = [&](float pace) { return Along({0, -pace}, difficulty.speed); };
    scene.Spawn({.name = "RiverBed", .z = kBackdropDepth})
        .Add<ScrollingLayer>(
            {.sprite = kArt["backdrop"], .axes = ScrollingLayer::alongY, .velocity = downstream(0.25f)});
    AddFacingLayers(scene, {kArt["bank"], ScrollingLayer::alongY, downstream(0.25f)}, 9, {0, 2.2f});
    ParticleSystem& streaks = MakeFlotsam(scene, {kArt["streak"]}, 10);
    ParticleSystem& ripples = MakeFlotsam(scene, RipplesAndAFewFish(), 20);

    // Before the frog, which has to find its pad where this frame will show it.
    auto& pads = scene.Add<FRO_LilypadSpawner>(
        difficulty, Pool<FRO_LilypadController>(scene, FRO_LilypadSpawner::pooledAmount, MakeLilypad, downstream(1)));
    auto& rocks = scene.Add<FRO_RockSpawner>(
        difficulty,
        Pool<FRO_RockController>(scene, FRO_RockSpawner::pooledAmount, MakeRock, downstream(FRO_RockSpawner::kPace)));
    auto& player = MakeFrog(game, difficulty, pads);
    game.controller.HoldUntilLoaded(pads);

    // This can run after BuildFRO has returned, so use only references to scene components inside,
    // never a plain local such as game.
    difficulty.pushes = [&] {
        const float speed = difficulty.speed;
        rocks.SetDifficultyParas();
        pads.SetDifficultyParas();
        // Streaks outrun ripples: at a speed of 3 they get 2 to 3 units a second, and ripples 1 to
        // 2.
        SetFlowing(streaks, {speed * 2 / 3, speed}, difficulty.bg_startLifetime_1, difficulty.bg_rateOverTime_1);
        SetFlowing(ripples, {speed / 3, speed * 2 / 3}, difficulty.bg_startLifetime_2, difficulty.bg_rateOverTime_2);
        for (MarbleController* marble : MarblesInPlay()) {
            // A marble at exactly 1.6 or -1.6 still counts as in the rock lanes and gets twice the
            // speed.
            marble->speed = std::abs(marble->object().X()) <= kRockLanes ? 2 * speed : speed;
        }
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        DisableByTag({Tag::prop, Tag::enemy, Tag::marble});
        // After the sweep, because pads carry Tag::prop and any laid before it would be switched
        // off again.
        pads.Restart();
        rocks.SetDifficultyParas();
    };
}

}  // namespace zomilo
