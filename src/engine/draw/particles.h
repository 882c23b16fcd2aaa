#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/draw/drawable.h"
#include "engine/random.h"

namespace zomilo {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    Color color;
    uint32_t sprite;
    uint32_t id;
};

// Emits and moves small sprites. Switching it off removes them all.
class ParticleSystem final : public Drawable {
  public:
    struct Def {
        // Each particle takes one of them.
        std::vector<Sprite> sprites;
        // Particles a second, and particles at once on every Play.
        float rate = 0;
        int burst = 0;
        // Seconds of emission after Play; 0 has no end.
        float duration = 0;
        int maxParticles = 400;

        // Particles are born in a box around the object and fly in a direction, both of which turn and mirror with it.
        Vec2 area{};
        // Degrees counter-clockwise from +x: 90 is up, {0, 360} all round.
        Range direction{0, 360};
        Range speed = 1;
        Range lifetime = 1;
        // Times the sprite's size.
        Range size = 1;
        Range rotation = 0;
        // Degrees a second.
        Range spin = 0;
        // Each particle takes a colour between the two.
        Color color;
        std::optional<Color> color2;

        // Over a life that runs from 0 to 1. They multiply the particle's own.
        Curve<Color> colorOverLife;
        Curve<float> sizeOverLife;
        // Times the world's gravity.
        float gravity = 0;
        // The part of its speed that a particle loses in a second.
        float drag = 0;
        // The sprite's +x points where it flies.
        bool alignToVelocity = false;
        // Particles stay behind when the object moves; otherwise they move with it.
        bool worldSpace = false;

        bool playOnEnable = true;
        // Begins as if it had been playing for a lifetime.
        bool prewarm = false;
        int order = 0;
        Blend blend = Blend::normal;
    };

    explicit ParticleSystem(Def def) : Drawable(kWhite, def.order), settings(std::move(def)) {}

    // Can be changed at any time, also while inactive. What a particle was born with stays.
    Def settings;

    // Emission begins with this frame's late updates, so that it takes the settings and the place of this frame.
    void Play();
    // Ends the emission; live particles live on.
    void Stop();
    void Clear() { particles_.clear(); }
    bool IsEmitting() const { return emitting_; }
    size_t Count() const { return particles_.size(); }
    // Reads and writes the live particles, in the emitter's frame.
    void ForEachParticle(const std::function<void(Particle&)>& visit);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Emit(std::vector<DrawItem>& items) const override;

  private:
    void Simulate(float seconds);
    void Spawn();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool beginning_ = false;
    float elapsed_ = 0;
    // The fraction of a particle that the rate has earned.
    float owed_ = 0;
    uint32_t lastId_ = 0;
};

// For `colorOverLife`: opaque until that part of the life, then fading away.
Curve<Color> FadeOutFrom(float life);

}  // namespace zomilo
