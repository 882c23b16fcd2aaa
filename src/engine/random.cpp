/*
 * Shapes raw 64-bit draws into floats, integers and chances; the free functions share the world's
 * logicRandom, so an added or dropped call shifts all later results.
 */
#include "engine/random.h"

#include "engine/world/world.h"

namespace zomilo {

uint64_t Generator::Next() {
    // SplitMix64.
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Generator::Float(Range range) {
    // The 24 bits kept fit a float exactly, so the fraction can be exactly 0 or 1.
    const float fraction = float(Next() >> 40) / float(0xffffff);
    return Lerp(range.from, range.to, fraction);
}

int Generator::Int(int first, int end) {
    const int64_t span = int64_t{end} - first;
    // Scales 32 random bits to 0..|span|-1; from 5 to 2 gives 5, 4 or 3.
    const auto steps = int64_t((Next() >> 32) * uint64_t(std::abs(span)) >> 32);
    return int(span < 0 ? first - steps : first + steps);
}

float Random(Range range) { return World::Get().logicRandom.Float(range); }

float Random(float from, float to) { return Random(Range{from, to}); }

int RandomInt(int first, int end) { return World::Get().logicRandom.Int(first, end); }

// Random may return exactly 1, hence the separate test, which draws nothing.
bool Chance(float probability) { return probability >= 1 || Random(0, 1) < probability; }

}  // namespace zomilo
