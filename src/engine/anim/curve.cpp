/*
 * Shapes the progress between two keys: Eased picks a formula, and the two helpers serve the
 * longer ones.
 */
#include "engine/anim/curve.h"

namespace zomilo {
namespace {

// Dips below 0 first: at 0.3 it gives about -0.08.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller bounces, each a parabola.
float OutBounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.25f);
    return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact for each shape; outElastic's formula alone would give about 1.0005 at 1.
    // This is also where step makes its jump to 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::linear: break;
        case Ease::step: return 0;
        case Ease::in: return t * t;
        case Ease::out: return t * (2 - t);
        case Ease::inOut: return SmoothStep(0, 1, t);
        case Ease::inBack: return InBack(t);
        case Ease::outBack: return 1 - InBack(1 - t);
        case Ease::outElastic: return 1 - std::exp2(-10 * t) * std::cos(Radians(t * 1200));
        case Ease::outBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace zomilo
