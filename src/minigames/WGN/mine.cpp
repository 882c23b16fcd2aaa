/*
 * Sends a piece of scenery to the right until x is 6, then back to its entry with a new height and
 * size. At the beginning height and size are drawn too, but x is kept.
 */
#include "minigames/WGN/mine.h"

namespace zomilo {
namespace {

constexpr float kExit = 6;

void Reshape(Object& shape, const WGN_ShapeKind& kind) {
    shape.SetY(Random(kind.y));
    shape.SetScale({Random(kind.width), Random(kind.height)});
}

}  // namespace

void WGN_ShapeKind::SetPassing(SpriteRenderer& sr, const WGN_Difficulty& difficulty) const {
    // The kind is copied, since the caller's may be a temporary.
    const auto comeBack = [kind = *this, &sr](Object& shape) {
        shape.SetX(kind.entry);
        Reshape(shape, kind);
        if (kind.flips && Chance(0.5f)) sr.flipX = !sr.flipX;
    };
    sr.object().Add<Wanderer>({
        .velocity = Along({pace, 0}, difficulty.speed),
        .bounds = {.right = kExit},
        .comeBack = comeBack,
        .begin = [kind = *this](Object& shape) { Reshape(shape, kind); },
    });
}

}  // namespace zomilo
