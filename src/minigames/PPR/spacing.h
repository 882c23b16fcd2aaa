#pragma once

#include <cmath>

namespace zomilo {

// The height of the second of a pair: as drawn, unless that is too near the first to fly between them.
inline float PPR_HeightApartFrom(float first, float drawn) {
    if (std::abs(drawn - first) >= 2) return drawn;
    return first <= 0 ? first + 3 : first - 3;
}

}  // namespace zomilo
