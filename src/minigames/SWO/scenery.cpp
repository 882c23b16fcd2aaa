#include "minigames/SWO/scenery.h"

namespace zomilo {
namespace {

// Units a second. A layer is in sight when it takes a new height, so it drifts there.
constexpr float kClimbSpeed = 0.15f;
constexpr float kFarArrowExit = 4.5f;

}  // namespace

void SWO_BGController::Update() {
    Vec2 position = object().LocalPosition();
    position.x += def_.difficulty.bgSpeed * def_.pace * Time::Delta();
    if (position.x >= kPeriod / 2) {
        position.x -= kPeriod;
        height_ = Random(def_.heights);
    }
    position.y = MoveTowards(position.y, height_, kClimbSpeed * Time::Delta());
    object().SetLocalPosition(position);
}

void SWO_ArrowFarController::Update() {
    object().Translate({0, speed * Time::Delta()});
    if (object().Y() > kFarArrowExit) object().SetActive(false);
}

void SWO_ArrowFarSpawner::Update() {
    if (rig_.player.hit || Transitioning() || !timer.Running()) return;
    SWO_ArrowFarController* arrow = rig_.arrows.Place({Random(-5, 5), Random(-3, -1.5f)});
    if (!arrow) return;
    arrow->speed = Random(0.5f, 2) * rig_.difficulty.arrowSpeed;
    arrow->object().SetRotation(Random(-10, 10));
}

}  // namespace zomilo
