#pragma once

#include <vector>

#include "engine/runtime.h"

namespace zomilo {

// The truck's ladder, which is only ever run out as far as the climber.
struct FTL_Ladder {
    // The ends of the climber's way.
    static constexpr Vec2 kBottom{-2.9375f, -1.875f};
    static constexpr Vec2 kTop{-0.2264624f, 3.5625f};
    // The way along it for one unit of height.
    static constexpr Vec2 kRise{0.49858162f, 1};

    static constexpr float initialY = -1.9375f;
    static constexpr float laddersDistance = 0.625f;
    static constexpr int kSegments = int((kTop.y - initialY) / laddersDistance) + 1;

    // A segment is drawn this far below the height at which it shows: the lowest stands on the truck, and the highest
    // ends behind the climber.
    static constexpr float kSink = 0.45f;

    static Vec2 FootOf(int segment) {
        return kBottom + kRise * (initialY + float(segment) * laddersDistance - kSink - kBottom.y);
    }

    // The lowest segment always shows.
    void ExtendTo(float y) const {
        for (int segment = 1; segment < kSegments; ++segment) {
            ladders[size_t(segment)]->SetActive(initialY + float(segment) * laddersDistance <= y);
        }
    }

    void ResetLadders() const { ExtendTo(kBottom.y); }

    // Bottom first.
    std::vector<Object*> ladders;
};

}  // namespace zomilo
