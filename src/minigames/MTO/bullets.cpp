/*
 * Fires the ship's bullets from a small pool and takes each back once it leaves the top or strikes
 * something other than a marble.
 */
#include "minigames/MTO/bullets.h"

namespace zomilo {
namespace {

// The force of a shot.
constexpr float bulletSpeed = 4000;
constexpr float kTop = 4.5f;

const SoundEffect kShot{Sound{"minigames/MTO/shot"}, {0.05f, 0.2f}, {0.5f, 1.5f}};

}  // namespace

void MTO_BulletController::Update() {
    if (object().Y() > kTop) object().SetActive(false);
}

void MTO_BulletController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag != Tag::marble) object().SetActive(false);
}

void MTO_BulletSpawner::Update() {
    if (timer.Counting()) Fire();
}

void MTO_BulletSpawner::Fire() {
    const Object& ship = object();
    MTO_BulletController* bullet = bullets.Place(ship.Position());
    // With none free the shot is dropped; a bullet is up for about 0.4 seconds, less than three
    // shots.
    if (!bullet) return;
    bullet->object().SetZ(ship.Z() + 1);
    bullet->rb.AddForce({0, bulletSpeed});
    kShot.Play(ship.X());
}

}  // namespace zomilo
