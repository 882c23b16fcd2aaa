/*
 * Builds the PNG minigame: backdrop, icebergs, snow, a pool of ice tiles, the penguin and the
 * spawner that lays the ice. The scroller and the spawner are given the same pool, so what one
 * lays the other moves. The penguin's animation hangs on the single flag "air", raised by a jump
 * and lowered when ground is found. The level's speed ties the scene together: ice, marbles,
 * icebergs and snow derive theirs from it.
 */
#include "minigames/PNG/ice.h"
#include "minigames/PNG/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/PNG/art"};
const Sound kSting{"minigames/PNG/sting"};

// Just enough to end a slide. More would let the penguin hang on a wall.
constexpr float kFriction = 0.03f;
// On the side of the marbles' shadows, and behind the ice.
constexpr DropShadow kShadow{.offset = RelocateShadow::Offset(RelocateShadow::Direction::up_right), .behind = 2};

// It leaves on the left, at the first x of its course, and comes back at the second.
void AddIceberg(Object& scene, std::string_view symbol, Vec3 start, Velocity velocity, Range course) {
    SpawnSprite(scene, {.sprite = kArt[symbol]}, start, start.z)
        .object()
        .Add<Wanderer>({
            .velocity = std::move(velocity),
            .bounds = {.left = course.from},
            .comeBack = [course](Object& iceberg) { iceberg.SetX(course.to); },
        });
}

// No speed is given here, as the push in BuildPNG sets it.
ParticleSystem& MakeSnow(Object& scene) {
    return scene.Spawn({.name = "Snow", .position = {5, 1}, .z = 10})
        .Add<ParticleSystem>({
            .sprites = {kArt["snowflake"]},
            .rate = 12,
            .area = {0, 10},
            .direction = {185, 200},
            .lifetime = 4,
            .size = {0.6f, 1.3f},
            .spin = {-120, 120},
            .color = kWhite.WithAlpha(190),
            .prewarm = true,
        });
}

PNG_Tile& MakeTile(Object& parent) {
    Object& tile = parent.Spawn({.name = "Ice"});
    SpawnSprite(tile, {.sprite = kArt["ice-rim"]}, {}, 0.5f);
    // The sprite is picked by top + 2 * endTile: 0 is inner, 1 surface, and 2 and 3 are the same
    // at a right end. The box is only a beginning, as Become stretches it over the stack: three
    // tiles deep, it is 2.25 high with its middle 0.75 below the tile's.
    return tile.Add<PNG_Tile>({
        .sr = tile.Add<SpriteRenderer>({}),
        .coll = tile.Add<Collider>({.shape = Box{PNG_Tile::kSide, PNG_Tile::kSide},
                                    .layer = PNG_PlayerController::layerMask,
                                    .friction = kFriction}),
        .iceSprites = kArt.Frames("ice", 4),
    });
}

// Snow that flies up from the feet whenever it is played.
ParticleSystem& AddPowder(Object& feet) {
    ParticleSystem::Def powder = Burst({kArt["snowflake"], kArt["spark"]}, 7, {2, 4}, {0.25f, 0.45f});
    powder.direction = {20, 170};
    // The flakes stay where they were kicked up while the penguin moves on.
    powder.worldSpace = true;
    powder.playOnEnable = false;
    return feet.Add<ParticleSystem>(powder);
}

// It waddles, stretches into a jump and lands with a squash.
Animator::Def RunAnimation(Object& feet, SkinLayer& look, ParticleSystem& powder) {
    const Animator::Event puff{0, [&powder] { powder.Play(); }};
    const auto show = [&look](int frame) { return look.FrameEvents({frame}, 0).front(); };
    // The landing has no track for rotation, since the jump before it has already set the tilt to
    // 0. The transition to the jump names no state to come from, so a jump can also break off a
    // landing.
    return {
        .states =
            {
                {.name = "run",
                 .length = 0.24f,
                 .loop = true,
                 .tracks = {track::Rotation(feet, {{0, 0}, {0.06f, 4}, {0.18f, -4, Ease::inOut}, {0.24f, 0}}),
                            track::Scale(feet, {{0, {1, 1}}})},
                 .events = look.FrameEvents({0, 1}, 0.12f)},
                {.name = "jump",
                 .length = 0.3f,
                 .tracks = {track::Rotation(feet, {{0, 0}}),
                            track::Scale(feet, {{0, {0.78f, 1.22f}}, {0.3f, {1, 1}, Ease::out}})},
                 .events = {show(2), puff}},
                {.name = "land",
                 .length = 0.14f,
                 .next = "run",
                 .tracks = {track::Scale(feet, {{0, {1.25f, 0.75f}}, {0.14f, {1, 1}, Ease::out}})},
                 .events = {show(0), puff}},
            },
        .transitions = {{.to = "jump", .when = {{"air", true}}},
                        {.from = "jump", .to = "land", .when = {{"air", false}}}},
    };
}

PNG_PlayerController& MakePenguin(const Minigame& game, const PNG_Difficulty& difficulty) {
    constexpr float kSoles = 11.0f / 16;
    constexpr float kHeight = 1.25f;
    Object& penguin =
        game.scene.Spawn({.name = "Penguin", .tag = Tag::player, .position = PNG_PlayerController::kStart});
    // Its origin lies at the soles, so tilt and squash work from the feet; the look is raised by
    // the same 0.6875 and ends up centred on the penguin.
    Object& figure = penguin.Spawn({.name = "Figure", .position = {0, -kSoles}, .z = -0.5f});
    Object& feet = figure.Spawn({.name = "Feet"});
    SkinLayer& look =
        feet.Spawn({.position = {0, kSoles}}).Add<SkinLayer>({.symbol = "penguin", .frames = 3, .shadow = kShadow});

    // The capsule's middle is at 0.625 - 0.6875 = -0.0625, which puts its lower end at -0.6875, on
    // the soles. The controller's kSoleDepth has the same value and has to change with it.
    return penguin.Add<PNG_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        // A jump rises 2.8 units; the highest step of the maps is 2.25.
        .rb = penguin.Add<Body>({.gravityScale = 8, .freezeRotation = true}),
        .coll = penguin.Add<Collider>(
            {.shape = Capsule{0.72f, kHeight}, .offset = {0, kHeight / 2 - kSoles}, .friction = kFriction}),
        .anim = feet.Add<Animator>(RunAnimation(feet, look, AddPowder(figure))),
        .figure = figure,
        .hitParticles = MakeExitParticles(game.scene, Burst({kArt["snowflake"], kArt["spark"]}, 26), "penguin-hit"),
    });
}

}  // namespace

void BuildPNG(Object& scene) {
    auto& difficulty = scene.Add<PNG_Difficulty>(kPNG_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "PNG", .background = {75, 133, 207}, .sting = kSting});

    AddBackdrop(scene, kArt["backdrop"]);
    // On a level of speed 4 the two drift at 2 and about 1.33, the one with the greater z slower.
    AddIceberg(scene, "iceberg", {4.5f, 0, 20}, Along({-0.5f, 0}, difficulty.speed), {-8, 8});
    AddIceberg(scene, "iceberg-2", {-0.5f, 0, 30}, Along({-1.0f / 3, 0}, difficulty.speed), {-7.2f, 7});
    ParticleSystem& snow = MakeSnow(scene);

    // The ice moves before anything is measured against it.
    const Pool<PNG_Tile> tiles(scene, PNG_IceSpawner::pooledAmount, MakeTile);
    scene.Add<PNG_IceController>(difficulty, tiles);
    auto& player = MakePenguin(game, difficulty);
    auto& ice = scene.Add<PNG_IceSpawner>({.difficulty = difficulty, .player = player, .tiles = tiles});

    // The tiles read the speed each frame and need no push. Marbles already under way do, or they
    // would drift against the ice.
    difficulty.pushes = [&] {
        SetMarblesSpeed(difficulty.speed);
        SetParticlesSpeed(snow, {difficulty.speed, 1.5f * difficulty.speed});
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        // Surface tiles carry the tag wall and the others prop, so this takes away all the ice. It
        // has to come before CreateInitialBatch, or the new floor would vanish with the old.
        DisableByTag({Tag::wall, Tag::prop, Tag::marble});
        // Gives the penguin a floor to start on, whose last tile is the one that the next map
        // joins.
        ice.CreateInitialBatch();
    };
}

}  // namespace zomilo
