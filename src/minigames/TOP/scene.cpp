/*
 * Assembles the spinning top minigame: a garden in several depths, pools of blocks and balls, and
 * the top with its effects. Scenery, blocks and balls read the scroll from the shared difficulty
 * as they move, so they keep in step when the level changes, while leaves and marbles are sent the
 * new speed through pushes. BuildTOP makes the difficulty first and the top before the spawner,
 * because the later ones hold references to the earlier. A reset puts the top and the spawner
 * back, clears the marbles and lays a new floor.
 */
#include "minigames/TOP/marbles.h"
#include "minigames/TOP/player.h"
#include "minigames/TOP/spawner.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/TOP/art"};
const Sound kSting{"minigames/TOP/sting"};

constexpr DropShadow kShadow{
    .offset = RelocateShadow::Offset(RelocateShadow::Direction::up_right), .color = Color::Grey(69), .behind = 2};
// Balls sit 0.1 and the top 0.5 in front of this, so both are drawn over the blocks.
constexpr float kBlockDepth = -2;

// The player indexes this with its skin, so the order must follow the skins. A forgotten entry is
// no error: std::array fills the rest with default colours.
constexpr std::array<Color, kSkinCount + 1> rotationEffectColors{
    Color::Hex(0x4a7be8), Color::Hex(0xfff3dc), Color::Hex(0xd8ffc8), Color::Hex(0xffffff), Color::Hex(0xffe0f0),
    Color::Hex(0xfff2a0), Color::Hex(0xd6faff), Color::Hex(0xffffff), Color::Hex(0xfffbd9), Color::Hex(0xffffff),
};

// `share` is 1 for the floor, and less for what is further away.
Velocity WithTheFloor(const TOP_Difficulty& difficulty, float share = 1) {
    // The speed is read from difficulty on every call, so a new level reaches whatever uses this
    // at once. At a scroll of 3 and a share of 0.5 the answer is 1.5.
    return [&difficulty, share] { return Vec2{difficulty.scroll * share, 0}; };
}

// One depth of the garden.
struct SceneryKind {
    std::string_view symbol;
    int count;
    Range height;
    float share;
    float z;
    // They begin anywhere, not at even distances.
    bool scattered = false;
};
constexpr SceneryKind kClouds{"cloud", 3, {1.8f, 4}, 0.5f, 40, true};
constexpr SceneryKind kTrees{"tree", 3, {2, 2.375f}, 0.625f, 30};
constexpr SceneryKind kBushShades{"bush-shade", 7, {-2.4375f, 0.75f}, 0.75f, 10};

float DrawPlace(Range range) {
    const float drawn = Random(range);
    return drawn + std::fmod(drawn, 1.0f / 16);
}

// The lambdas keep a reference to kind, so it must be one of the constants above or something else
// that outlives the scenery.
void AddScenery(Object& scene, const TOP_Difficulty& difficulty, const SceneryKind& kind) {
    constexpr float kEdge = 5.5f;
    for (int i = 0; i < kind.count; ++i) {
        // Each item gets the middle of its equal share of the width: the three trees start at
        // about -3.67, 0 and 3.67.
        const float x = Lerp(-kEdge, kEdge, (float(i) + 0.5f) / float(kind.count));
        SpawnSprite(scene, {.sprite = kArt[kind.symbol]}, {x, 0}, kind.z)
            .object()
            .Add<Wanderer>({
                .velocity = WithTheFloor(difficulty, kind.share),
                .bounds = {.right = kEdge},
                .comeBack =
                    [&kind](Object& self) {
                        self.SetPosition({-kEdge, DrawPlace(kind.height)});
                    },
                .begin =
                    [&kind](Object& self) {
                        self.SetPosition({kind.scattered ? DrawPlace({-kEdge, 5}) : self.X(), DrawPlace(kind.height)});
                    },
            });
    }
}

void AddBand(Object& scene, std::string_view symbol, Velocity velocity, float z) {
    scene.Spawn({.name = std::string(symbol), .z = z})
        .Add<ScrollingLayer>({.sprite = kArt[symbol], .axes = ScrollingLayer::alongX, .velocity = std::move(velocity)});
}

void AddGarden(Object& scene, const TOP_Difficulty& difficulty) {
    AddBackdrop(scene, kArt["backdrop"]);
    AddScenery(scene, difficulty, kClouds);
    AddScenery(scene, difficulty, kTrees);
    // The hedge borrows the share of the bush shades, so that the two do not slide against each
    // other.
    AddBand(scene, "hedge", WithTheFloor(difficulty, kBushShades.share), 20);
    AddScenery(scene, difficulty, kBushShades);
    AddBand(scene, "fence", WithTheFloor(difficulty, 0.875f), 8);
}

ParticleSystem& MakeLeaves(Object& scene) {
    return AddStream(scene, {.sprites = {kArt["particle-leaf"]},
                             .rate = 2,
                             .spin = {-240, 240},
                             .color = Color::Hex(0xffd0e0),
                             .band = {-2, 4},
                             .z = 5});
}

SpriteRenderer& MakeBlock(Object& parent, const TOP_Difficulty& difficulty) {
    Object& block = parent.Spawn({.name = "Block", .tag = Tag::wall, .z = kBlockDepth});
    // This is the layer that the top's rays look in. Blocks ignore it themselves, so neighbours
    // and stacks do not collide with one another.
    block.Add<Collider>({.shape = Box{TOP_Spawner::kBlockSize.x, TOP_Spawner::kBlockSize.y},
                         .layer = TOP_PlayerController::layerMask,
                         .ignores = TOP_PlayerController::layerMask});
    block.Add<Drifter>({.velocity = WithTheFloor(difficulty), .bounds = {.right = 7.5f}});
    return block.Add<SpriteRenderer>({.sprite = kArt["block"], .shadow = kShadow});
}

TOP_BallController& MakeBall(Object& parent, const TOP_Difficulty& difficulty) {
    Object& ball = parent.Spawn({.name = "Ball", .tag = Tag::enemy, .z = kBlockDepth - 0.1f});
    // The puffs last 0.2 seconds, as long as kPopTime in balls.cpp, after which the ball is
    // switched off and its particles with it.
    ParticleSystem::Def pop = Burst({kArt["particle-puff"]}, 12, {4, 6}, 0.2f);
    // The system sits on the ball itself, so playing on enable would show a pop each time a ball
    // left the pool; AnimatedDisable plays it instead.
    pop.playOnEnable = false;
    pop.worldSpace = true;
    return ball.Add<TOP_BallController>({
        .difficulty = difficulty,
        .rb = ball.Add<Body>({.gravityScale = 3}),
        .coll = ball.Add<Collider>({.shape = Circle{0.41f}, .restitution = 0.25f}),
        .sr = ball.Add<SpriteRenderer>({.shadow = kShadow}),
        .ps = ball.Add<ParticleSystem>(std::move(pop)),
    });
}

Object& MakeEffect(Object& scene, ParticleSystem::Def bits) {
    return scene.Spawn({.name = "Effect", .active = false}).Add<ParticleSystem>(std::move(bits)).object();
}

// The stars of a bump go along with the floor, more or less.
Object& MakeBump(Object& scene) {
    Object& bump = MakeEffect(scene, Burst({kArt["particle-star"]}, 6, {2, 5}, {0.25f, 0.45f}));
    bump.Add<Wanderer>({
        .velocity =
            [] {
                return Vec2{2, 0};
            },
        .bounds = {.right = 7.5f},
        .comeBack =
            [](Object& self) {
                // From the bound at 7.5 this leads to about -6.5, so a bump left active comes
                // round again and does not drift off without end.
                self.Move({-14, 0});
            },
    });
    return bump;
}

Object& MakeConfetti(Object& scene) {
    ParticleSystem::Def bits = Burst({kArt["particle-star"], kArt["particle-puff"]}, 14);
    bits.color = Color::Hex(0xffe14d);
    bits.color2 = Color::Hex(0xff6fb0);
    return MakeEffect(scene, std::move(bits));
}

// Sprays into the field from beyond its right edge; mirrored, from beyond its left.
Object& MakeOut(Object& scene) {
    ParticleSystem::Def bits = Burst({kArt["particle-star"], kArt["particle-leaf"]}, 36, {6, 15}, {0.6f, 1.1f});
    // The angles point to the left, from steeply up to a little down. When the top goes out on the
    // left, CheckIfDead sets the x scale to -1 and the spray goes right.
    bits.direction = {120, 195};
    bits.size = {1, 1.6f};
    bits.color2 = Color::Hex(0xffe14d);
    bits.gravity = 0.5f;
    return MakeHitParticles(scene, std::move(bits));
}

// Streaks that race across the top's body.
ParticleSystem& MakeSpin(Object& figure) {
    Object& body = figure.Spawn({.name = "Spin", .z = -0.1f});
    body.Add<SpriteMask>({.sprite = kArt["top-mask"]});
    // At 6 to 8 units a second for 0.24 seconds a streak covers 1.44 to 1.92 units, from 0.7 on
    // the right to beyond the body's left edge at -0.47; the mask cuts off what lies outside the
    // body.
    return body.Spawn({.position = {0.7f, 0.45f}})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-spin"]},
            .rate = 14,
            .area = {0, 0.7f},
            .direction = 180,
            .speed = {6, 8},
            .lifetime = 0.24f,
            .size = {0.5f, 0.8f},
            .colorOverLife = {{0, kWhite.WithAlpha(190)}},
        });
}

// It stretches as it takes off and squashes as it lands. `wobble` is the sway of its spin, which a fall ends.
Animator::Def TopAnimation(Object& figure, Component& wobble) {
    const auto springBack = [&](std::string name, Vec2 from, bool spins) {
        return Animator::State{
            .name = std::move(name),
            .length = 0.25f,
            .tracks = {track::Scale(figure, {{0, from}, {0.25f, {1, 1}, Ease::outBack}}),
                       track::Enabled(wobble, {{0, spins}})},
        };
    };
    // No transition names a state to leave, so a trigger can cut in on any state, such as a jump
    // right after a landing.
    return {
        .states = {springBack("spin", {1, 1}, true), springBack("jump", {0.72f, 1.3f}, true),
                   springBack("land", {1.25f, 0.75f}, true), springBack("fallen", {1.3f, 0.8f}, false)},
        .transitions = {{.to = "spin", .trigger = "reset"},
                        {.to = "jump", .trigger = "jump"},
                        {.to = "land", .trigger = "land"},
                        {.to = "fallen", .trigger = "fallen"}},
    };
}

TOP_PlayerController& MakeTop(const Minigame& game, const TOP_Difficulty& difficulty) {
    constexpr float kRadius = 0.4f;
    Object& top = game.scene.Spawn({.name = "Top", .tag = Tag::player, .z = kBlockDepth - 0.5f});
    // Animation and sway act on this child, so they move the picture and not the body or its
    // colliders.
    Object& figure = top.Spawn({.name = "Figure"});
    auto& wobble = figure.Add<IdleMotion>({.period = 0.32f, .sway = 7});
    // Its lowest point is the foot at {0, 0}, the same as the circle's, so the swap in ManageHit
    // does not shift the top.
    const Polygon outline{{{0, 0}, {0.47f, 0.52f}, {0.38f, 0.76f}, {0, 0.95f}, {-0.38f, 0.76f}, {-0.47f, 0.52f}}};
    return top.Add<TOP_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        // A jump rises 3.3 units, a little more than the highest stack.
        .rb = top.Add<Body>(
            {.mass = 5.0f / 6, .inertia = 0.12f, .centerOfMass = {0, kRadius}, .gravityScale = 6.5f, .angularDrag = 2}),
        // Round and slippery, so that it neither snags between blocks nor clings to a wall.
        .coll = top.Add<Collider>({.shape = Circle{kRadius}, .offset = {0, kRadius}, .friction = 0}),
        .coll2 = top.Add<Collider>({.shape = outline, .restitution = 0.3f, .enabled = false}),
        .look = figure.Add<SkinLayer>({.symbol = "top", .hitSymbol = "top-hit", .shadow = kShadow}),
        .anim = figure.Add<Animator>(TopAnimation(figure, wobble)),
        .rotationParticles = MakeSpin(figure),
        .rotationEffectColors = rotationEffectColors,
        .bump = MakeBump(game.scene),
        .ballPop = MakeConfetti(game.scene),
        .out = MakeOut(game.scene),
        .ballHit = MakeHitParticles(game.scene, Burst({kArt["particle-puff"]}, 14)),
    });
}

}  // namespace

void BuildTOP(Object& scene) {
    auto& difficulty = scene.Add<TOP_Difficulty>(kTOP_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "TOP", .background = {132, 234, 238}, .sting = kSting});

    AddGarden(scene, difficulty);
    ParticleSystem& leaves = MakeLeaves(scene);

    auto& player = MakeTop(game, difficulty);
    auto& spawner = scene.Add<TOP_Spawner>({
        .difficulty = difficulty,
        .player = player,
        .blocks = {scene, TOP_Spawner::pooledAmount, MakeBlock, difficulty},
        .balls = {scene, TOP_Spawner::ballPooledAmount, MakeBall, difficulty},
        .ballSprites = kArt.Frames("ball", 2),
        .color1 = Color::Hex(0xff9a76),
        .color2 = Color::Hex(0xffe3a8),
    });
    scene.Add<TOP_MarblesController>(difficulty);

    // Leaves and marbles hold speeds of their own, so they have to be told of a new scroll; at 2
    // the leaves get 1.4 to 3.
    difficulty.pushes = [&] {
        leaves.settings.speed = {difficulty.scroll * 0.7f, difficulty.scroll * 1.5f};
        SetMarblesSpeed(difficulty.scroll);
    };
    // The marbles are cleared before the floor is laid, so this cannot remove one that comes with
    // the new floor.
    game.reset.steps = [&] {
        player.DoReset();
        spawner.DoReset();
        DisableByTag({Tag::marble});
        spawner.CreateInitialFloor();
    };
}

}  // namespace zomilo
