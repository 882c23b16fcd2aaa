/*
 * Builds the bursts, flashes and knockouts that a hit sets off. An effect is a small tree of
 * objects, built once and inactive, which plays by being activated. ShowEffect moves it while it
 * is off, so that InSight finds the new place when it comes on. The exit effect wraps a hit
 * effect, and thus shares its ring and stars.
 */
#include "minigames/common/effects.h"

#include "minigames/common/skin_layer.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/common/art"};

// From the middle of the field: how far out an effect still shows at all, and how far it shows whole.
constexpr float kPartlySeen = 3.9f;
constexpr float kWhollySeen = 3.1f;

// Puts its object as near to its parent as its reach allows.
class InSight final : public Component {
  public:
    explicit InSight(float reach) : reach_(reach) {}

  private:
    // With a reach of 3.9, a parent at (5, 1) puts it at (3.9, 1). This happens only on
    // activation, so a later move of the parent is not clamped.
    void OnEnable() override { object().SetPosition(glm::clamp(object().Parent()->Position(), -reach_, reach_)); }

    float reach_;
};

// The dazed player pops up, reels, and is gone before the reset.
void AddKnockout(Object& parent, std::string symbol) {
    Object& figure = parent.Spawn({.name = "Knockout", .z = 1});
    figure.Add<SkinLayer>({.symbol = std::move(symbol), .order = kEffectOrder});
    // This curve sets the length of the clip, so the reel has to end at the same 1.4 seconds.
    const Curve<float> size{{0, 0}, {0.2f, 1, Ease::outBack}, {1.1f, 1}, {1.4f, 0, Ease::inBack}};
    const Curve<float> reel{{0, 200}, {0.35f, -25, Ease::out}, {0.8f, 18, Ease::inOut}, {1.4f, -30, Ease::inOut}};
    AddClip(figure, {.length = size.Length(), .tracks = {track::Size(figure, size), track::Rotation(figure, reel)}});
}

}  // namespace

void Lifetime::Update() {
    timer += Time::Delta();
    if (timer >= seconds_) object().SetActive(false);
}

// A bit keeps its size for half its life and then shrinks to nothing, so it does not vanish
// abruptly. The caller may still change the result, such as its colours, before it is used.
ParticleSystem::Def Burst(std::vector<Sprite> bits, int count, Range speed, Range lifetime) {
    return {
        .sprites = std::move(bits),
        .burst = count,
        .speed = speed,
        .lifetime = lifetime,
        .size = {0.7f, 1.2f},
        .rotation = {0, 360},
        .spin = {-360, 360},
        .sizeOverLife = {{0.5f, 1}, {1, 0, Ease::in}},
        .drag = 3,
        .order = kEffectOrder,
    };
}

// For 0.3 seconds and a size of 1.3, it grows from 0.39 to 1.3 and stays opaque for 0.12 seconds
// before it fades.
Object& AddFlash(Object& parent, Sprite sprite, float seconds, float size) {
    Object& flash = SpawnSprite(parent, {.sprite = std::move(sprite), .order = kEffectOrder}).object();
    AddClip(flash, {.length = seconds,
                    .tracks = {track::Size(flash, {{0, size * 0.3f}, {seconds, size, Ease::out}}),
                               track::Opacity(flash, {{seconds * 0.4f, 1}, {seconds, 0}})}});
    return flash;
}

Object& MakeHitParticles(Object& parent, ParticleSystem::Def bits) {
    Object& effect = parent.Spawn({.name = "HitParticles", .active = false});
    // The minigame's bits go on the effect itself, where TintBits looks for them, and are not
    // clamped. The ring and stars go on the child that is.
    effect.Add<ParticleSystem>(std::move(bits));
    Object& seen = effect.Spawn({});
    seen.Add<InSight>(kPartlySeen);
    AddFlash(seen, kArt["ring"], 0.3f, 1.3f);
    seen.Add<ParticleSystem>(Burst({kArt["star"]}, 5, {4, 6}, {0.5f, 0.7f}));
    return effect;
}

Object& MakeExitParticles(Object& parent, ParticleSystem::Def bits, std::string hitSymbol) {
    Object& effect = parent.Spawn({.name = "ExitParticles", .active = false});
    Object& seen = effect.Spawn({});
    seen.Add<InSight>(kWhollySeen);
    // Active beneath an inactive parent, it plays whenever that parent is activated.
    MakeHitParticles(seen, std::move(bits)).SetActive(true);
    AddKnockout(seen, std::move(hitSymbol));
    return effect;
}

// Takes what MakeHitParticles returns; the outer object of MakeExitParticles has no ParticleSystem
// of its own.
void TintBits(const Object& hitParticles, ColorPair colors) {
    ParticleSystem::Def& bits = hitParticles.Get<ParticleSystem>().settings;
    bits.color = colors.first;
    bits.color2 = colors.second;
}

void ShowEffect(Object& effect, Vec2 position) {
    // An object that is already active would not be activated anew, and so would not start over.
    effect.SetActive(false);
    effect.SetPosition(position);
    effect.SetActive(true);
}

void AddGlints(const SpriteRenderer& golden) {
    const Rect bounds = golden.sprite.Bounds();
    // The glints share the sprite's order, so the small step in depth is what puts them in front.
    golden.object()
        .Spawn({.position = bounds.Center(), .z = -0.01f})
        .Add<ParticleSystem>({
            .sprites = {kArt["glint"]},
            .rate = 6,
            .area = bounds.Size() * 0.8f,
            .speed = 0.2f,
            .lifetime = {0.4f, 0.7f},
            .size = {0.6f, 1.1f},
            .spin = {-90, 90},
            .sizeOverLife = {{0, 0}, {0.3f, 1, Ease::out}, {1, 0, Ease::in}},
            .worldSpace = true,
            .order = golden.order,
        });
}

}  // namespace zomilo
