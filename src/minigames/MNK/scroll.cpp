#include "minigames/MNK/scroll.h"

namespace zomilo {
namespace {

constexpr float kLightParallax = 0.7f;
// Units a second, of a monkey that has been hit.
constexpr float kSinkingSpeed = 5;

void MoveAll(const Pool<Object>& pool, Vec2 step) {
    for (Object* item : pool) item->Move(step);
}

}  // namespace

void MNK_ScrollController::Update() {
    const Vec2 step{rig_.difficulty.scroll_speed * Time::Delta(), 0};
    rig_.player.object().Move({step.x, rig_.player.hit ? -kSinkingSpeed * Time::Delta() : 0});
    for (const Pool<Object>& row : rig_.rows) MoveAll(row, step);
    MoveAll(rig_.lights, step * kLightParallax);
    for (MarbleController* marble : MarblesInPlay()) marble->object().Move(step);
}

}  // namespace zomilo
