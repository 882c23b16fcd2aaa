/*
 * Assembles the scene and wires its parts together. BuildSPR adds the difficulty first, since the
 * wall, the nails, the marbles and the streams take their speeds from it. The spawners come before
 * the spider, which holds references to both in order to switch them off on a hit. Two callbacks
 * tie up the rest: one copies the numbers of a level into timers and particle settings, the other
 * puts the spider back and clears the field.
 */
#include "minigames/SPR/marbles.h"
#include "minigames/SPR/nails.h"
#include "minigames/SPR/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/SPR/art"};
const Sound kSting{"minigames/SPR/sting"};

// The planks are further off than the nails, and rise more slowly.
float WallSpeed(const SPR_Difficulty& difficulty) { return difficulty.scrollSpeed / 2.5f; }

void AddWall(Object& scene, const SPR_Difficulty& difficulty) {
    // Reads the difficulty whenever it is called, so the wall follows a change of level without a
    // push.
    const Velocity rising = [&difficulty] { return Vec2{0, WallSpeed(difficulty)}; };
    scene.Spawn({.name = "Wall", .z = kBackdropDepth})
        .Add<ScrollingLayer>({.sprite = kArt["wall"], .axes = ScrollingLayer::alongY, .velocity = rising});
    AddBackdrop(scene, kArt["backdrop"], 20);
}

// A scroll speed of 3 gives dust at 1.8 to 3 units a second and knots at 3 / 2.5 = 1.2. That is
// the speed of the wall, so the knots stay put on their planks.
void UpdateParticlesSpeed(ParticleSystem& dust, ParticleSystem& knots, const SPR_Difficulty& difficulty) {
    dust.settings.speed = {0.6f * difficulty.scrollSpeed, difficulty.scrollSpeed};
    SetParticlesSpeed(knots, WallSpeed(difficulty));
    knots.settings.rate = difficulty.bgParticles2Rate;
}

// The outlines are those of a left nail that is bent up; `mirror` turns them into those of the picture.
SPR_NailController& MakeNail(Object& parent, const SPR_Difficulty& difficulty, std::string_view symbol,
                             const std::vector<Polygon>& outlines, Vec2 mirror) {
    Object& nail = parent.Spawn({.name = "Nail", .tag = Tag::enemy});
    nail.Add<SpriteRenderer>({.sprite = kArt[symbol], .shadow = DropShadow{}});
    // Taken by value, because the mirroring changes the corners and the list is shared by the
    // nails of a pool. With {-1, -1} the hook's tip moves from {2.38, 1.05} to {-2.38, -1.05}.
    for (Polygon outline : outlines) {
        for (Vec2& corner : outline.corners) corner *= mirror;
        nail.Add<Collider>({.shape = std::move(outline), .friction = 0});
    }
    return nail.Add<SPR_NailController>(difficulty, nail.Add<Body>({.kinematic = true}));
}

SPR_NailSpawner& MakeNailSpawner(Object& scene, const SPR_Difficulty& difficulty) {
    const std::vector straight{Polygon{{{-2.5f, -0.2f}, {1.8f, -0.2f}, {2.4f, 0}, {1.8f, 0.2f}, {-2.5f, 0.2f}}}};
    // Shaft and hook are two shapes that meet at a height of 0.2, between 1.7 and 2.15, since a
    // single outline around both would be concave.
    const std::vector bent{Polygon{{{-2.5f, -0.2f}, {1.7f, -0.2f}, {2.15f, 0.2f}, {-2.5f, 0.2f}}},
                           Polygon{{{1.7f, 0.2f}, {2.15f, 0.2f}, {2.38f, 1.05f}}}};
    const auto pool = [&](std::string_view symbol, const std::vector<Polygon>& outlines, Vec2 mirror) {
        return SPR_NailSpawner::Nails(scene, SPR_NailSpawner::pooledAmount, MakeNail, difficulty, symbol, outlines,
                                      mirror);
    };
    return scene.Add<SPR_NailSpawner>({
        .difficulty = difficulty,
        .straightNails = pool("nail", straight, {1, 1}),
        .bentUpLeftNails = pool("nail-up-left", bent, {1, 1}),
        .bentDownLeftNails = pool("nail-down-left", bent, {1, -1}),
        .bentUpRightNails = pool("nail-up-right", bent, {-1, 1}),
        .bentDownRightNails = pool("nail-down-right", bent, {-1, -1}),
    });
}

// Its legs twitch while it hangs, and scurry while it slides.
Animator::Def LegAnimation(SkinLayer& look) {
    // Each state shows two frames for half its length: 2 * 0.4 = 0.8 seconds and 2 * 0.07 = 0.14.
    // The player's ApplyInput sets "moving" on the steps that take input, and it is false while
    // both buttons are down.
    return {
        .states =
            {
                {.name = "hang", .length = 0.8f, .loop = true, .events = look.FrameEvents({0, 1}, 0.4f)},
                {.name = "slide", .length = 0.14f, .loop = true, .events = look.FrameEvents({1, 0}, 0.07f)},
            },
        .transitions = {{.to = "slide", .when = {{"moving", true}}}, {.to = "hang", .when = {{"moving", false}}}},
    };
}

// The thread snaps out of sight: fluff showers down, and the dazed spider tumbles through it.
Object& MakeFall(Object& scene) {
    ParticleSystem::Def fluff = Burst({kArt["fluff"]}, 30, {3, 11}, {0.8f, 1.4f});
    // Angles count from the right, with 90 pointing up, so this is the lower half less 10 degrees
    // at either end.
    fluff.direction = {190, 350};
    fluff.gravity = 0.6f;
    Object& fall = MakeHitParticles(scene, std::move(fluff));
    fall.SetY(3.9f);

    constexpr float kSeconds = 1.2f;
    Object& spider = fall.Spawn({.name = "Falling", .z = -1});
    spider.Add<SkinLayer>({.symbol = "spider-hit"});
    // Heights are relative to the parent at 3.9. The tumble starts at 4.9, just under the height
    // that counts as a hit, and ends at -5.6 after one full turn.
    AddClip(spider, {.length = kSeconds,
                     .tracks = {track::Y(spider, {{0, 1}, {kSeconds, -9.5f, Ease::in}}),
                                track::Rotation(spider, {{0, -120}, {kSeconds, 240}})}});
    return fall;
}

SPR_PlayerController& MakeSpider(const Minigame& game, Component& nailSpawner, Component& marbleSpawner) {
    Object& spider = game.scene.Spawn({.name = "Spider", .tag = Tag::player, .position = SPR_PlayerController::kStart});
    Object& figure = spider.Spawn({.name = "Figure", .z = -1});
    SkinLayer& look = figure.Add<SkinLayer>({.symbol = "spider", .frames = 2});
    figure.Add<IdleMotion>({.period = 1.3f, .squash = 0.04f});
    figure.Add<Lean>(-2.0f, 18.0f);
    Object& thread = SpawnSprite(spider, {.sprite = kArt["thread"]}, {}, -0.5f).object();
    thread.Add<Lean>(-1.5f, 14.0f);

    // With this drag it slides at 10 units a second.
    Body& rb = spider.Add<Body>({.gravityScale = 0, .drag = 10, .freezeRotation = true});
    auto& player = spider.Add<SPR_PlayerController>({
        .game = game,
        .rb = rb,
        .coll = spider.Add<Collider>({.shape = Circle{0.4f}, .friction = 0}),
        .anim = figure.Add<Animator>(LegAnimation(look)),
        .playerSprite = figure,
        .thread = thread,
        .hitParticles = MakeFall(game.scene),
        .nailSpawner = nailSpawner,
        .marbleSpawner = marbleSpawner,
    });
    // Has to be added after the player: Slide sets the vertical speed to 0, and in the other order
    // that would wipe out the pull back. At a height of 3.4 the pull is (3 - 3.4) * 5 = -2 units a
    // second.
    spider.Add<SPR_Tether>(rb, 5.0f);
    return player;
}

// The dust that the spider stirs up on its way down.
void AddStirredDust(const Minigame& game, const Object& spider) {
    // An object of the scene and not a child of the spider, so that it can stay behind while a
    // reset is pending.
    Object& center = game.scene.Spawn({.name = "PlayerCenter"});
    center.Add<SPR_PlayerCenterController>(spider, game.reset);
    center.Add<ParticleSystem>({
        .sprites = {kArt["dust"]},
        .rate = 8,
        .area = {0.8f, 0},
        .direction = {50, 130},
        .speed = {1.5f, 3},
        .lifetime = 0.6f,
        .colorOverLife = FadeOutFrom(0.4f),
        .worldSpace = true,
    });
}

}  // namespace

void BuildSPR(Object& scene) {
    auto& difficulty = scene.Add<SPR_Difficulty>(kSPR_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "SPR", .background = {194, 132, 80}, .sting = kSting});

    AddWall(scene, difficulty);
    ParticleSystem& dust =
        AddStream(scene, {.sprites = {kArt["dust"]}, .heading = 90, .rate = 8, .speed = 1.8f, .z = 10});
    ParticleSystem& knots = AddStream(scene, {.sprites = {kArt["knot"]}, .heading = 90, .speed = 1.2f, .z = 30});

    auto& nails = MakeNailSpawner(scene, difficulty);
    auto& marbles = scene.Add<SPR_MarbleSpawner>(difficulty);
    auto& player = MakeSpider(game, nails, marbles);
    AddStirredDust(game, player.object());
    game.controller.HoldUntilLoaded(nails, marbles, dust.object(), knots.object());

    // Renews what was copied out of the difficulty. The wall and the nails are absent because they
    // read scrollSpeed themselves as they move. Keep `game` out of this lambda: it is a local, and
    // the capture is by reference.
    difficulty.pushes = [&] {
        nails.SetDifficultyParas();
        marbles.SetDifficultyParas();
        UpdateParticlesSpeed(dust, knots, difficulty);
    };
    // Nails carry the enemy tag, so these two tags clear the field of both kinds. ResetPlayer also
    // sets the spawners going again.
    game.reset.steps = [&] {
        player.ResetPlayer();
        DisableByTag({Tag::enemy, Tag::marble});
    };
}

}  // namespace zomilo
