/*
 * Sends bubbles down and retires them in two stages: a burst hides the bubble and disables its
 * collider, and about a second later the object itself is switched off.
 */
#include "minigames/CRA/bullets.h"

namespace zomilo {
namespace {

constexpr float speed = 10;
constexpr float kBottom = -4.3125f;
constexpr float kTrailTime = 1;

}  // namespace

void CRA_BulletController::Initialize() {
    rig_.coll.SetEnabled(true);
    rig_.sr.SetEnabled(true);
    deactivating = false;
    timer = 0;
}

void CRA_BulletController::Deactivate() {
    rig_.coll.SetEnabled(false);
    deactivating = true;
    rig_.sr.SetEnabled(false);
    rig_.ps.Stop();
}

void CRA_BulletController::Update() {
    object().Move({0, -speed * Time::Delta()});
    if (object().Y() < kBottom && !deactivating) Deactivate();
    if (!deactivating) return;
    timer += Time::Delta();
    if (timer > kTrailTime) object().SetActive(false);
}

void CRA_BulletSpawner::Shoot(Vec2 from) const {
    // On null the shot is dropped. A bubble used before needs Initialize, or it would stay hidden.
    if (CRA_BulletController* bullet = objs.Place(from)) bullet->Initialize();
}

void CRA_BulletStopper::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag == Tag::bullet) contact.other.Get<CRA_BulletController>().Deactivate();
}

}  // namespace zomilo
