#include "minigames/common/stream.h"

namespace zomilo {
namespace {

// From the middle of the field to where a particle is born and dies, out of sight even in a shake.
constexpr float kReach = 5.75f;

}  // namespace

ParticleSystem& AddStream(Object& scene, Stream stream) {
    const Vec2 heading = Heading(stream.heading);
    const Vec2 across = glm::abs(Vec2{heading.y, heading.x});
    const Vec2 source = across * (stream.band.from + stream.band.to) / 2.0f - heading * kReach;
    return scene.Spawn({.name = "Stream", .position = source, .z = stream.z})
        .Add<ParticleSystem>({
            .sprites = std::move(stream.sprites),
            .rate = stream.rate,
            .area = across * std::abs(stream.band.to - stream.band.from),
            .direction = stream.heading,
            .speed = stream.speed,
            .lifetime = 2 * kReach / std::min(stream.speed.from, stream.speed.to),
            .size = stream.size,
            .spin = stream.spin,
            .color = stream.color,
            .prewarm = true,
        });
}

void SetParticlesSpeed(ParticleSystem& particles, Range speed) {
    particles.settings.speed = speed;
    particles.ForEachParticle(
        [speed](Particle& particle) { particle.velocity = WithLength(particle.velocity, Random(speed)); });
}

}  // namespace zomilo
