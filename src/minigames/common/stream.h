#pragma once

#include <vector>

#include "engine/runtime.h"

namespace zomilo {

// Particles that cross the whole field in a straight line, such as snow, leaves or clouds.
struct Stream {
    std::vector<Sprite> sprites;
    // Degrees: 0 flows to the right, 90 up, 180 to the left, 270 down.
    float heading = 0;
    // Particles a second.
    float rate = 0;
    // Units a second. Particles live long enough to cross at the lower end, so give the slowest level's.
    Range speed = 1;
    Range size{0.7f, 1.3f};
    // Degrees a second.
    Range spin = 0;
    Color color;
    // Where it flows: heights for a sideways stream, otherwise x.
    Range band{-4.5f, 4.5f};
    float z = 0;
};

// It begins with the field already filled.
ParticleSystem& AddStream(Object& scene, Stream stream);

// For a change of level: the speed of the particles to come, and of those in flight.
void SetParticlesSpeed(ParticleSystem& particles, Range speed);

}  // namespace zomilo
