/*
 * Builds the desert: the scrolling ground, the pools of cactuses, the snake and the links between
 * them. BuildSNK adds the difficulty first because the parts made after it read it, then the
 * spawner, which the snake calls at the top edge. Each piece of the snake carries a child that
 * swings for show. The two functions set at the end pass on the speed and put the scene back for
 * another go.
 */
#include "minigames/SNK/player.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/SNK/art"};
const Sound kSting{"minigames/SNK/sting"};

constexpr DropShadow kShadow{.offset = RelocateShadow::Offset(RelocateShadow::Direction::up_left), .behind = 2};
// Low in the field, for the snake crawls on while the curtain opens.
constexpr Vec2 kStart{0, -2.5f};
constexpr int kSandWaveCount = 6;

Velocity WithTheSand(const SNK_Difficulty& difficulty) { return Along({0, -1}, difficulty.scroll); }

void AddDesert(Object& scene, const SNK_Difficulty& difficulty) {
    scene.Spawn({.name = "Dunes", .z = kBackdropDepth})
        .Add<ScrollingLayer>(
            {.sprite = kArt["backdrop"], .axes = ScrollingLayer::alongY, .velocity = WithTheSand(difficulty)});
    constexpr float kEdge = 4.5f;
    for (int wave = 0; wave < kSandWaveCount; ++wave) {
        // Each wave starts in the middle of its own strip, 1.5 high: at -3.75, -2.25 and so on up
        // to 3.75.
        const float y = Lerp(-kEdge, kEdge, (float(wave) + 0.5f) / kSandWaveCount);
        SpawnSprite(scene, {.sprite = kArt["sand-wave"]}, {0, y}, 20)
            .object()
            .Add<Wanderer>({
                .velocity = WithTheSand(difficulty),
                .bounds = {.bottom = -kEdge},
                .comeBack =
                    [](Object& self) {
                        self.SetPosition({Random(-4, 4), kEdge});
                    },
                .begin = [](Object& self) { self.SetX(Random(-4, 4)); },
            });
    }
}

ParticleSystem& MakeBlownSand(Object& scene) {
    return AddStream(scene, {.sprites = {kArt["particle-sand"]},
                             .heading = 270,
                             .rate = 12,
                             .speed = 2,
                             .size = {0.5f, 1},
                             .color = Color::Hex(0xe0a23c),
                             .z = 10});
}

// `lift` raises the whole plant from its place in the row, so that it is still out of sight there.
SNK_CactusController& MakeCactus(Object& parent, const SNK_Difficulty& difficulty, std::string_view symbol,
                                 const Shape& shape, float lift) {
    Object& cactus = parent.Spawn({.name = "Cactus", .tag = Tag::enemy, .z = 1});
    // Shape and picture are lifted by the same amount, so they stay together, while the object
    // itself keeps the row's place. The sway is on the picture's own object and leaves the shape
    // still.
    cactus.Add<Collider>({.shape = shape, .offset = {0, lift}});
    SpawnSprite(cactus, {.sprite = kArt[symbol], .shadow = kShadow}, {0, lift})
        .object()
        .Add<IdleMotion>({.period = 1.1f, .sway = 3, .squash = 0.03f});
    return cactus.Add<SNK_CactusController>({.velocity = WithTheSand(difficulty), .bounds = {.bottom = -5.5f}});
}

// A child that swings from side to side, a little later than that of the piece before: a wave runs down the body.
Object& AddSlither(Object& piece, size_t place) {
    constexpr float kPeriod = 0.36f;
    constexpr float kLag = 0.13f;
    constexpr float kSwing = 0.05f;
    // Swinging a child leaves the piece's own position alone, which MovePart measures.
    Object& figure = piece.Spawn({.name = "Figure"});
    const Track swing = [&figure, place](float time) {
        // Each place is 0.13 of a period, about 0.047 seconds, behind the one before, which puts
        // the tail at place 9 1.17 periods behind the head. Local x lies across the piece's
        // heading, so the swing stays sideways after a turn.
        figure.SetLocalX(kSwing * std::sin(Radians(360 * (time / kPeriod - float(place) * kLag))));
    };
    AddClip(figure, {.length = kPeriod, .loop = true, .tracks = {swing}});
    return figure;
}

// The pieces of the body share one outline, which lies beneath them all.
SkinLayer& DressSegment(Object& segment, size_t place) {
    Object& figure = AddSlither(segment, place);
    // The head has place 0 and the neck 1, so the last segment's place equals the count.
    if (place == SNK_PlayerController::kSegments) return figure.Add<SkinLayer>({.symbol = "tail", .shadow = kShadow});
    // Their shadows overlap, so each is faint.
    DropShadow faint = kShadow;
    faint.color = Color::Grey(170);
    // Depth 1 is far more than the 0.01 between neighbouring segments, so the outline of one
    // segment can't cover the body of another.
    SpawnSprite(figure, {.sprite = kArt["body-outline"], .shadow = faint}, {}, 1);
    return figure.Add<SkinLayer>({.symbol = place % 2 == 1 ? "body-odd" : "body-even", .shadow = std::nullopt});
}

ParticleSystem& MakeDust(Object& tail) {
    // The stream starts wherever the tail is, while worldSpace leaves the grains where they were
    // thrown up.
    return tail.Spawn({.name = "Dust", .z = 4})
        .Add<ParticleSystem>({
            .sprites = {kArt["particle-dust"]},
            .rate = 26,
            .area = {0.3f, 0.3f},
            .speed = {0.2f, 0.9f},
            .lifetime = {0.3f, 0.55f},
            .size = {0.7f, 1.4f},
            .color = Color::Hex(0xfff6d0),
            .color2 = Color::Hex(0xe8b84a),
            .sizeOverLife = {{0.3f, 1}, {1, 0}},
            .gravity = 1,
            .worldSpace = true,
        });
}

SNK_PlayerController& MakeSnake(const Minigame& game, const SNK_Difficulty& difficulty, SNK_Spawner& spawner) {
    // Head and segments are children of an object that stays at kStart. A turn of the head
    // therefore doesn't swing the body round with it, and DoReset can bring them all back by local
    // positions.
    Object& snake = game.scene.Spawn({.name = "Snake", .position = kStart, .z = -2});
    Object& head = snake.Spawn({.name = "Head", .tag = Tag::player});
    std::vector looks{
        &AddSlither(head, 0).Add<SkinLayer>({.symbol = "head", .hitSymbol = "head-hit", .shadow = kShadow})};
    std::array<Object*, SNK_PlayerController::kSegments> segments{};
    for (size_t place = 1; place <= segments.size(); ++place) {
        // Each piece lies a little deeper than the one before, so the body passes under the head.
        segments[place - 1] = &snake.Spawn({.name = "Segment", .z = 0.01f * float(place)});
        looks.push_back(&DressSegment(*segments[place - 1], place));
    }
    return head.Add<SNK_PlayerController>({
        .game = game,
        .difficulty = difficulty,
        .spawner = spawner,
        .coll = head.Add<Collider>({.shape = Circle{0.25f}, .trigger = true}),
        .segments = segments,
        .looks = std::move(looks),
        .hitParticles = MakeHitParticles(game.scene, Burst({kArt["particle-star"], kArt["particle-dust"]}, 20)),
        .moveParticles = MakeDust(*segments.back()),
    });
}

}  // namespace

void BuildSNK(Object& scene) {
    auto& difficulty = scene.Add<SNK_Difficulty>(kSNK_Levels);
    const Minigame game = AddMinigame(
        scene, difficulty, {.code = "SNK", .background = {255, 225, 102}, .sting = kSting, .stingVolume = 0.9f});

    AddDesert(scene, difficulty);
    ParticleSystem& sand = MakeBlownSand(scene);

    auto& spawner = scene.Add<SNK_Spawner>({
        .difficulty = difficulty,
        .cactuses = {scene, SNK_Spawner::cactusPooledAmount, MakeCactus, difficulty, "cactus", Circle{0.31f}, 0.1f},
        .bigCactuses = {scene, SNK_Spawner::cactus2PooledAmount, MakeCactus, difficulty, "cactus-big",
                        Capsule{1.02f, 1.2f}, 0.35f},
    });
    auto& player = MakeSnake(game, difficulty, spawner);
    game.controller.HoldUntilLoaded(spawner);

    // These functions outlive this call. What they capture are references to objects that the
    // scene holds; a plain local captured the same way would be gone by the time they run.
    difficulty.pushes = [&] {
        // Faster than the ground: about 2.19 to 2.63 against 1.75 at the first level.
        sand.settings.speed = {difficulty.scroll * 1.25f, difficulty.scroll * 1.5f};
        SetMarblesSpeed(difficulty.scroll);
    };
    game.reset.steps = [&] {
        player.DoReset();
        spawner.DoReset();
        DisableByTag({Tag::marble});
    };
}

}  // namespace zomilo
