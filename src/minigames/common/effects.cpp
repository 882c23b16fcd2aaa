#include "minigames/common/effects.h"

namespace zomilo {
namespace {

const Sheet kArt{"minigames/common/art"};

}  // namespace

void Lifetime::Update() {
    timer += Time::Delta();
    if (timer >= seconds_) object().SetActive(false);
}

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

Object& AddFlash(Object& parent, Sprite sprite, float seconds, float size) {
    Object& flash = SpawnSprite(parent, {.sprite = std::move(sprite), .order = kEffectOrder}).object();
    AddClip(flash, {.length = seconds,
                    .tracks = {track::Size(flash, {{0, size * 0.3f}, {seconds, size, Ease::out}}),
                               track::Opacity(flash, {{seconds * 0.4f, 1}, {seconds, 0}})}});
    return flash;
}

Object& MakeHitParticles(Object& parent, ParticleSystem::Def bits) {
    Object& effect = parent.Spawn({.name = "HitParticles", .active = false});
    effect.Add<ParticleSystem>(std::move(bits));
    AddFlash(effect, kArt["ring"], 0.3f, 1.3f);
    effect.Spawn({}).Add<ParticleSystem>(Burst({kArt["star"]}, 5, {4, 6}, {0.5f, 0.7f}));
    return effect;
}

void ShowEffect(Object& effect, Vec2 position) {
    effect.SetActive(false);
    effect.SetPosition(position);
    effect.SetActive(true);
}

void AddGlints(const SpriteRenderer& golden) {
    const Rect bounds = golden.sprite.Bounds();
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
