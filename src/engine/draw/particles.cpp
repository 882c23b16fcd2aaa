/*
 * Spawns, moves and draws an emitter's particles. Play only sets flags; the next LateUpdate in
 * which time passes does the prewarming and the burst, and then Simulate ages the particles and
 * spawns those that are due. With worldSpace on they are stored in world space and stay behind
 * when the emitter moves, otherwise in the emitter's space. The setting is read anew at each step,
 * so it should not change while particles live.
 */
#include "engine/draw/particles.h"

#include "engine/physics/physics.h"
#include "engine/world/time.h"
#include "engine/world/world.h"

namespace zomilo {
namespace {

// A lifetime is run through in this many steps at most.
constexpr int kPrewarmSteps = 60;

void Transform(Particle& particle, const Affine& map) {
    particle.position = map.Point(particle.position);
    particle.velocity = map.Vector(particle.velocity);
}

}  // namespace

// Restarts the duration, but particles that are still alive stay.
void ParticleSystem::Play() {
    emitting_ = beginning_ = true;
    elapsed_ = 0;
}

// Ends only the spawning; living particles run out their time unless OnDisable clears them.
void ParticleSystem::Stop() { emitting_ = beginning_ = false; }

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

// The visitor sees and changes each particle in the emitter's space, whichever space it is stored
// in.
void ParticleSystem::ForEachParticle(const std::function<void(Particle&)>& visit) {
    const Affine toWorld = settings.worldSpace ? object().ToWorld() : Affine{};
    const Affine toEmitter = toWorld.Inverse();
    for (Particle& particle : particles_) {
        Transform(particle, toEmitter);
        visit(particle);
        Transform(particle, toWorld);
    }
}

void ParticleSystem::LateUpdate() {
    // While time stands still the beginning is put off too, so a burst is not lost.
    if (Time::Delta() == 0) return;
    if (std::exchange(beginning_, false)) {
        if (settings.prewarm && particles_.empty()) {
            // Simulating the longest lifetime fills the system as if it had long been running: 3
            // seconds make steps of 0.05. They count towards the duration as well.
            const float lifetime = std::max(settings.lifetime.from, settings.lifetime.to);
            for (int step = 0; step < kPrewarmSteps; ++step) Simulate(lifetime / kPrewarmSteps);
        }
        for (int i = 0; i < settings.burst; ++i) Spawn();
    }
    Simulate(Time::Delta());
}

void ParticleSystem::Simulate(float seconds) {
    if (!particles_.empty()) {
        Vec2 pull{0, -Physics::kGravity * settings.gravity * seconds};
        // Gravity pulls down in the world, so it is converted for particles kept in the emitter's
        // space.
        if (!settings.worldSpace && settings.gravity != 0) pull = object().ToWorld().Inverse().Vector(pull);
        // Dividing cannot reverse the motion, however long the step: a drag of 2 over 0.5 seconds
        // keeps half the velocity.
        const float kept = 1 / (1 + settings.drag * seconds);
        for (Particle& particle : particles_) {
            particle.age += seconds;
            particle.velocity = (particle.velocity + pull) * kept;
            particle.position += particle.velocity * seconds;
            particle.rotation += particle.spin * seconds;
        }
        // Done before spawning, so the dead make room under maxParticles.
        std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    if (!emitting_) return;
    // The fraction carries over: at 50 a second, 0.05 seconds owe 2.5, so two spawn and 0.5
    // remains. Those that Spawn refuses are paid off too, and do not pile up.
    for (owed_ += settings.rate * seconds; owed_ >= 1; --owed_) Spawn();
    elapsed_ += seconds;
    if (settings.duration > 0 && elapsed_ >= settings.duration) emitting_ = false;
}

void ParticleSystem::Spawn() {
    if (std::ssize(particles_) >= settings.maxParticles || settings.sprites.empty()) return;
    Generator& random = World::Get().particleRandom;
    const Vec2 spot{random.Float({-0.5f, 0.5f}), random.Float({-0.5f, 0.5f})};
    const Vec2 heading = Heading(random.Float(settings.direction));
    Particle particle{
        .position = spot * settings.area,
        .velocity = heading * random.Float(settings.speed),
        .age = 0,
        .lifetime = random.Float(settings.lifetime),
        .size = random.Float(settings.size),
        .rotation = random.Float(settings.rotation),
        .spin = random.Float(settings.spin),
        .color = Lerp(settings.color, settings.color2.value_or(settings.color), random.Float({0, 1})),
        .sprite = uint32_t(random.Int(0, int(settings.sprites.size()))),
        .id = ++lastId_,
    };
    if (settings.worldSpace) Transform(particle, object().ToWorld());
    // Emit divides by the lifetime, so it has to be above zero.
    if (particle.lifetime > 0) particles_.push_back(particle);
}

void ParticleSystem::Emit(std::vector<DrawItem>& items) const {
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * (settings.sizeOverLife.Empty() ? 1 : settings.sizeOverLife.Evaluate(life));
        const float angle = particle.rotation + (settings.alignToVelocity ? AngleOf(particle.velocity) : 0);
        const Affine place = Affine::From(particle.position, angle, {size, size});

        // The id gives the particle the same key in each frame, even when others before it are
        // erased.
        DrawItem& item = items.emplace_back(Item(DrawItem::Kind::sprite, particle.id));
        item.toWorld = settings.worldSpace ? place : item.toWorld * place;
        // The remainder keeps the index in range if the list has become shorter, but it must not
        // become empty.
        item.sprite = settings.sprites[particle.sprite % settings.sprites.size()];
        item.rect = item.sprite.Bounds();
        item.color = color * particle.color;
        if (!settings.colorOverLife.Empty()) item.color = item.color * settings.colorOverLife.Evaluate(life);
        item.blend = settings.blend;
    }
}

Curve<Color> FadeOutFrom(float life) { return {{life, kWhite}, {1, kWhite.WithAlpha(0)}}; }

}  // namespace zomilo
