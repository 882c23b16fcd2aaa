/*
 * Builds the whole bath scene and ties its parts together. BuildDUC adds the difficulty first,
 * because the layers, sponges, fizz and spawner are all made with a reference to it, and the duck
 * before the spawner, which watches whether it is hit. Current gives water, foam and sponges the
 * same velocity, so that the sponges seem carried by the stream. The two callbacks at the end hand
 * a new speed to the parts that need it pushed, and put everything back for a new round.
 */
#include "minigames/DUC/fizz.h"
#include "minigames/DUC/player.h"
#include "minigames/DUC/sponges.h"
#include "minigames/scenes.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/DUC/art"};
const Sound kSting{"minigames/DUC/sting"};

constexpr float kWaterDepth = 30;
constexpr DropShadow kShadow{
    .offset = RelocateShadow::Offset(RelocateShadow::Direction::down_left), .color = Color::Grey(122), .behind = 1};

// The pace is a share of the water's speed. At speed 5 the water moves 5 units a second to the
// left and the backdrop, with 0.2, only 1, which makes it look far away.
Velocity Current(const DUC_Difficulty& difficulty, float pace = 1) { return Along({-pace, 0}, difficulty.speed); }

void AddLayer(Object& scene, std::string_view symbol, Velocity velocity, float z) {
    scene.Spawn({.name = "Bath", .z = z})
        .Add<ScrollingLayer>({.sprite = kArt[symbol], .axes = ScrollingLayer::alongX, .velocity = std::move(velocity)});
}

// A line across the duck's way up and down.
void AddThreshold(Object& scene, Tag tag, float y) {
    // The duck's OnTriggerEnter goes by the tag: prop sets off the spray and wall the churn. As a
    // trigger it reports the duck without stopping it.
    scene.Spawn({.name = "Threshold", .tag = tag, .position = {DUC_PlayerController::kStart.x, y}})
        .Add<Collider>({.shape = Box{4, 0.05f}, .trigger = true});
}

void AddBath(Object& scene, const DUC_Difficulty& difficulty) {
    AddLayer(scene, "backdrop", Current(difficulty, 0.2f), kBackdropDepth);
    AddLayer(scene, "water", Current(difficulty), kWaterDepth);
    AddLayer(scene, "foam", Current(difficulty), 10);
    AddThreshold(scene, Tag::prop, DUC_PlayerController::kWaterLine);
    // This lies 1.6875 units below the water line, so a dive from the surface passes the two in
    // turn, spray first and churn second.
    AddThreshold(scene, Tag::wall, -1.25f);
}

// Little bubbles that go by between two heights.
DUC_Fizz& MakeFizz(Object& scene, const DUC_Difficulty& difficulty, Range heights, float rate, Range size, Color tint) {
    // The speed given here is only a first value. SetDifficultyParas replaces it with 0.75 to 1
    // times the water's speed, and DUC_Fizz reads that range back to tint each bubble.
    ParticleSystem& ps = AddStream(scene, {.sprites = {kArt["fizz"]},
                                           .heading = 180,
                                           .rate = rate,
                                           .speed = 2.25f,
                                           .size = size,
                                           .band = heights,
                                           .z = 20});
    return ps.object().Add<DUC_Fizz>(
        {.difficulty = difficulty, .ps = ps, .slowest = tint.WithAlpha(70), .fastest = tint.WithAlpha(200)});
}

DUC_SpongeController& MakeSponge(Object& parent, const DUC_Difficulty& difficulty) {
    Object& sponge = parent.Spawn({.name = "Sponge", .tag = Tag::enemy});
    // Soapy, so that a duck that is being pushed can still slip off.
    sponge.Add<Collider>({.shape = Box{1.45f, 0.8f}, .friction = 0});
    // The left bound lies beyond the -4.875 at which the duck counts as pushed out, so a sponge
    // can push it that far.
    sponge.Add<Drifter>({.velocity = Current(difficulty), .bounds = {.left = -5.375f}});
    SpriteRenderer& picture = SpawnSprite(sponge, {.shadow = kShadow});
    // The motion goes on the picture's own object, so that sway and squash leave the collider
    // alone.
    picture.object().Add<IdleMotion>({.period = 0.8f, .sway = 2, .squash = 0.03f});
    // The controller keeps the picture because the spawner gives it another sprite at each
    // placement.
    return sponge.Add<DUC_SpongeController>(picture);
}

// Behind the water, so that the drops vanish where they fall back into it.
ParticleSystem& AddSpray(Object& scene) {
    // It belongs to the scene and not to the duck, so it stays at the surface while the duck dives
    // on. No speed is set here, since the player sets one before each Play.
    return scene.Spawn({.name = "Spray", .position = DUC_PlayerController::kStart, .z = kWaterDepth + 1})
        .Add<ParticleSystem>({
            .sprites = {kArt["drop"]},
            .burst = 16,
            .area = {1.4f, 0},
            .direction = {50, 140},
            .lifetime = {0.4f, 0.7f},
            .size = {0.7f, 1.2f},
            .color = Color::Hex(0x4fbdf0),
            .color2 = Color::Hex(0x8fdcf7),
            .sizeOverLife = {{0.6f, 1}, {1, 0}},
            .gravity = 1.6f,
            .playOnEnable = false,
        });
}

ParticleSystem& AddChurn(Object& duck) {
    ParticleSystem::Def bubbles = Burst({kArt["fizz"]}, 9);
    // The emitter travels with the duck, but bubbles already released stay where they are in the
    // water.
    bubbles.worldSpace = true;
    bubbles.playOnEnable = false;
    return duck.Spawn({.name = "Churn"}).Add<ParticleSystem>(bubbles);
}

// Its beak follows its way up and down.
class DUC_Pitch final : public Component {
  public:
    explicit DUC_Pitch(const Body& rb) : rb_(rb) {}

  private:
    // Degrees for each unit a second, and at most; and the part of the way there that it makes in a second.
    static constexpr float kPerSpeed = 4;
    static constexpr float kSteepest = 35;
    static constexpr float kRate = 18;

    void LateUpdate() override {
        // Rising at 5 units a second asks for 20 degrees; from 8.75 on the tilt stays at 35.
        const float wanted = std::clamp(rb_.velocity.y * kPerSpeed, -kSteepest, kSteepest);
        // The signed angle keeps the turn short: a tilt of 350 degrees is taken as -10, not swung
        // all the way round. At 60 frames a second each frame covers 0.3 of what is left.
        object().SetRotation(Lerp(SignedDegrees(object().Rotation()), wanted, kRate * Time::Delta()));
    }

    const Body& rb_;
};

DUC_PlayerController& MakeDuck(const Minigame& game) {
    Object& duck = game.scene.Spawn({.name = "Duck", .tag = Tag::player, .position = DUC_PlayerController::kStart});
    // A jump from the surface clears the top lane, and the bobbing after it dies down in a few seconds.
    Body& rb = duck.Add<Body>({.mass = 0.72f, .gravityScale = 0, .drag = 2.5f, .freezeRotation = true});
    // Three nested objects keep the motions apart: physics moves the duck, DUC_Pitch turns the
    // figure and IdleMotion plays on the body. On a single object they would overwrite each other,
    // and the collider would tilt too.
    Object& figure = duck.Spawn({.name = "Figure", .z = -0.5f});
    figure.Add<DUC_Pitch>(rb);
    Object& body = figure.Spawn({.name = "Body"});
    body.Add<SkinLayer>({.symbol = "duck", .shadow = kShadow});
    body.Add<IdleMotion>({.period = 0.9f, .bob = {0, 0.03f}, .sway = 4, .squash = 0.03f});

    ParticleSystem::Def suds = Burst({kArt["fizz"], kArt["drop"], kArt["spark"]}, 26);
    suds.color2 = Color::Hex(0x4fbdf0);
    Object& hitParticles = MakeExitParticles(game.scene, suds, "duck-hit");
    // The player keeps this x when it shows the effect and only replaces the height with the
    // duck's.
    hitParticles.SetX(-4);

    return duck.Add<DUC_PlayerController>({
        .game = game,
        .rb = rb,
        .coll = duck.Add<Collider>({.shape = Capsule{1.1f, 0.84f}, .offset = {0.03f, 0.05f}}),
        .ps = AddSpray(game.scene),
        .ps2 = AddChurn(duck),
        .hitParticles = hitParticles,
    });
}

}  // namespace

void BuildDUC(Object& scene) {
    auto& difficulty = scene.Add<DUC_Difficulty>(kDUC_Levels);
    const Minigame game =
        AddMinigame(scene, difficulty, {.code = "DUC", .background = kWhite, .sting = kSting, .stingVolume = 0.9f});

    AddBath(scene, difficulty);
    const std::array fizz{
        &MakeFizz(scene, difficulty, {-4, 0}, 6, {0.3f, 0.55f}, kWhite),
        &MakeFizz(scene, difficulty, {-4, -0.3f}, 2, {0.7f, 1}, kWhite),
        &MakeFizz(scene, difficulty, {1, 4}, 1.2f, {0.6f, 1.1f}, Color::Hex(0x7cc8f0)),
    };

    auto& player = MakeDuck(game);
    auto& sponges = scene.Add<DUC_SpongeSpawner>({
        .difficulty = difficulty,
        .player = player,
        .sponges = {scene, DUC_SpongeSpawner::pooledAmount, MakeSponge, difficulty},
        .spongeSprites = kArt.Frames("sponge", 3),
    });

    // The array is copied into the callback because it is a local that is gone once BuildDUC
    // returns; the layers it points to belong to the scene.
    difficulty.pushes = [&difficulty, fizz] {
        for (DUC_Fizz* layer : fizz) layer->SetDifficultyParas();
        SetMarblesSpeed(difficulty.speed);
    };
    // Capturing by reference works here because player and sponges are themselves references to
    // components of the scene. A plain local captured this way would dangle.
    game.reset.steps = [&] {
        player.ResetPlayer();
        sponges.DoReset();
        // Marbles are not in the sponge pool, so DoReset does not clear them.
        DisableByTag({Tag::marble});
    };
}

}  // namespace zomilo
