/*
 * Puts the jungle together: pools of vines, leaves, lights and coconuts, each with a spawner, and
 * a monkey among them. The scenery spawners only place things; one scroll controller is handed the
 * same pools and moves what is in them. Two callbacks tie the parts to the rest of the game: one
 * hands a level's numbers on, the other clears the field and lays it out anew.
 */
#include "minigames/MNK/coconuts.h"
#include "minigames/MNK/player.h"
#include "minigames/MNK/scroll.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/MNK/art"};
const Sound kSting{"minigames/MNK/sting"};

// A vine, a leaf or a light. Its tag lets a reset clear it away.
struct Scenery {
    std::string_view symbol;
    float z;
    int order = 0;
    // It leaves beyond this x.
    float exit = 5;
    std::optional<IdleMotion::Def> motion;
    std::optional<DropShadow> shadow;
};

// Coconuts and marbles fall out from behind the canopy.
constexpr Scenery kVine{.symbol = "vine", .z = 5, .exit = 5.5f};
constexpr Scenery kFrontLeaf{.symbol = "leaf-1",
                             .z = -3,
                             .order = kOverMarblesOrder,
                             .motion = {{.period = 2.2f, .sway = 4}},
                             .shadow = DropShadow{}};
constexpr Scenery kBackLeaf{.symbol = "leaf-2", .z = -2, .order = kOverMarblesOrder};
constexpr Scenery kLight{.symbol = "light", .z = 20, .motion = {{.period = 2.6f, .bob = {0, 0.15f}}}};

// The item itself is what the scroll moves and the Drifter takes away past its exit. Sway and bob
// go on the picture, so that they stay out of the position that the rows measure.
Object& MakeScenery(Object& parent, const Scenery& kind) {
    Object& item = parent.Spawn({.name = "Scenery", .tag = Tag::wall, .z = kind.z});
    Object& picture =
        SpawnSprite(item, {.sprite = kArt[kind.symbol], .order = kind.order, .shadow = kind.shadow}).object();
    if (kind.motion) picture.Add<IdleMotion>(*kind.motion);
    item.Add<Drifter>({.bounds = {.right = kind.exit}});
    return item;
}

// The pool has to cover the row at its fullest. Vines come in at about -5 and leave beyond 5.5, so
// at a spacing of 1.25 nine fit, the last at -5 + 8 * 1.25 = 5, and pooledAmount is 9.
MNK_Row& AddRow(Object& scene, const MNK_Row::Layout& layout, const Scenery& kind) {
    return scene.Add<MNK_RowSpawner>(MNK_Row(layout, {scene, layout.pooledAmount, MakeScenery, kind})).row;
}

Object& MakeCoconut(Object& parent, const MNK_Difficulty& difficulty) {
    Object& coconut = parent.Spawn({.name = "Coconut", .tag = Tag::enemy, .z = -1});
    // At 0.5 or more it would stand in the way of its own drop.
    coconut.Add<Collider>({.shape = Circle{0.38f}});
    SpawnSprite(coconut, {.sprite = kArt["coconut"], .shadow = DropShadow{}})
        .object()
        .Add<IdleMotion>({.period = 0.7f, .sway = 22});
    coconut.Add<MNK_CoconutController>(difficulty);
    return coconut;
}

// The picture catches up with a step, and swings out after it.
Animator::State StepAnimation(Object& figure, std::string name, float side) {
    // With side -1 the figure starts half a step to the right, tilted by 14, slides home in 0.06
    // seconds, swings to -9 by 0.12 and is upright at 0.4.
    return {
        .name = std::move(name),
        .length = 0.4f,
        .tracks = {track::X(figure, {{0, -side * MNK_PlayerController::kStep / 2}, {0.06f, 0, Ease::out}}),
                   track::Rotation(figure, {{0, -side * 14}, {0.12f, side * 9, Ease::out}, {0.4f, 0, Ease::inOut}}),
                   track::Scale(figure, {{0, {1.18f, 0.88f}}, {0.15f, {1, 1}, Ease::out}})},
    };
}

Animator::Def MonkeyAnimation(Object& figure) {
    // A step that is cut short in its first 0.06 seconds leaves the figure off centre, so the
    // states without a slide put x back to 0.
    const Track centred = track::X(figure, {{0, 0}});
    return {.states = {
                {.name = "hang", .tracks = {centred, track::Rotation(figure, {{0, 0}}), track::Size(figure, {{0, 1}})}},
                StepAnimation(figure, "left", -1),
                StepAnimation(figure, "right", 1),
                {.name = "fall",
                 .length = 0.5f,
                 .tracks = {centred, track::Rotation(figure, {{0, 0}, {0.5f, -130, Ease::in}}),
                            track::Scale(figure, {{0, {1.4f, 0.6f}}, {0.5f, {1, 1}, Ease::outElastic}})}},
            }};
}

// Three nested objects share the motion: the controller moves the monkey, the animator poses the
// figure, and the idle motion works on the body, so none overwrites another's transform.
MNK_PlayerController& MakeMonkey(const Minigame& game) {
    Object& monkey = game.scene.Spawn({.name = "Monkey", .tag = Tag::player, .position = MNK_PlayerController::kStart});
    Object& figure = monkey.Spawn({.name = "Figure"});
    Object& body = figure.Spawn({.name = "Body"});
    body.Add<IdleMotion>({.period = 1.1f, .bob = {0, 0.03f}, .squash = 0.015f});
    Object& hitParticles =
        MakeHitParticles(game.scene, Burst({kArt["star"], kArt["falling-leaf"]}, 20, {4, 9}, {0.6f, 1.1f}));
    hitParticles.SetY(MNK_PlayerController::kStart.y + 0.3f);
    return monkey.Add<MNK_PlayerController>({
        .game = game,
        // On a vine it is just within reach of the coconuts on both sides.
        .coll = monkey.Add<Collider>({.shape = Capsule{0.58f, 1}}),
        .look = body.Add<SkinLayer>({.symbol = "monkey", .frames = 2, .hitSymbol = "monkey-hit"}),
        .animator = figure.Add<Animator>(MonkeyAnimation(figure)),
        .hitParticles = hitParticles,
    });
}

}  // namespace

void BuildMNK(Object& scene) {
    auto& difficulty = scene.Add<MNK_Difficulty>(kMNK_Levels);
    const Minigame game = AddMinigame(scene, difficulty, {.code = "MNK", .background = {54, 111, 36}, .sting = kSting});

    AddBackdrop(scene, kArt["backdrop"]);
    ParticleSystem& gust =
        AddStream(scene, {.sprites = {kArt["falling-leaf"]}, .rate = 2, .speed = 3, .spin = {-300, 300}, .z = 10});
    ParticleSystem& pollen = AddStream(
        scene, {.sprites = {kArt["pollen"]}, .rate = 4, .speed = 1.5f, .color = kWhite.WithAlpha(150), .z = 15});
    MNK_Row& vines = AddRow(scene, kMNK_Vines, kVine);
    MNK_Row& leaves1 = AddRow(scene, kMNK_Leaves1, kFrontLeaf);
    MNK_Row& leaves2 = AddRow(scene, kMNK_Leaves2, kBackLeaf);
    auto& lights =
        scene.Add<MNK_LightSpawner>(Pool<Object>(scene, MNK_LightSpawner::pooledAmount, MakeScenery, kLight));

    auto& player = MakeMonkey(game);
    auto& coconuts = scene.Add<MNK_CoconutSpawner>(
        difficulty, player, Pool<Object>(scene, MNK_CoconutSpawner::kLayout.pooledAmount, MakeCoconut, difficulty));
    auto& scroll = scene.Add<MNK_ScrollController>({
        .difficulty = difficulty,
        .player = player,
        .rows = {vines.items, leaves1.items, leaves2.items, coconuts.row.items},
        .lights = lights.lights,
    });
    game.controller.HoldUntilLoaded(coconuts, scroll);

    // Can run after this function has returned, so it may use only references to what the scene
    // owns; a local value such as game would be gone. A scroll_speed of 1.5 gives the gust 3 to 6
    // and the pollen 1.5 to 3.
    difficulty.pushes = [&] {
        coconuts.SetDifficultyParas();
        gust.settings.speed = {2 * difficulty.scroll_speed, 4 * difficulty.scroll_speed};
        pollen.settings.speed = {difficulty.scroll_speed, 2 * difficulty.scroll_speed};
        SetMarblesSpeed(difficulty.fall_speed);
    };
    game.reset.steps = [&] {
        player.ResetPlayer();
        // Coconuts carry Tag::enemy, which the call below does not name, so their pool is emptied
        // by itself.
        coconuts.row.items.DeactivateAll();
        // Must come before the new batches: with 8 of the 9 vines still out, only one could be
        // placed.
        DisableByTag({Tag::wall, Tag::marble});
        coconuts.row.CreateInitialBatch();
        leaves1.CreateInitialBatch();
        leaves2.CreateInitialBatch();
        lights.CreateInitialBatch();
        vines.CreateInitialBatch();
    };
}

}  // namespace zomilo
