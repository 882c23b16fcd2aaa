#pragma once

#include <cstdint>
#include <iterator>

namespace zomilo {

// Floats between two ends, given in either order; one number stands for itself.
struct Range {
    float from = 0;
    float to = 0;

    constexpr Range() = default;
    constexpr Range(float value) : from(value), to(value) {}
    constexpr Range(float a, float b) : from(a), to(b) {}
};

// A small generator whose draws do not depend on the standard library.
class Generator {
  public:
    explicit Generator(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    // Both ends can come up.
    float Float(Range range);
    // `end` never comes up, unless it equals `first`.
    int Int(int first, int end);

  private:
    uint64_t state_;
};

// These draw from the one generator of the game's logic.
float Random(float from, float to);
float Random(Range range);
int RandomInt(int first, int end);
bool Chance(float probability);

decltype(auto) RandomOf(const auto& items) { return items[RandomInt(0, int(std::size(items)))]; }

}  // namespace zomilo
