/*
 * Flies a meteor's fragment, which bursts on its first contact or vanishes once outside the
 * bounds.
 */
#include "minigames/MTO/minimeteors.h"

namespace zomilo {
namespace {

// Seconds.
constexpr float kHarmlessTime = 0.25f;
constexpr Bounds kBounds{.left = -5, .right = 5, .bottom = -5, .top = 5};

const SoundEffect kExplosion{Sound{"minigames/MTO/minimeteor-explosion"}, {0.75f, 1}, {1.5f, 2}};

}  // namespace

void MTO_MinimeteorController::Launch(Vec2 force) {
    object().SetRotation(0);
    // The three of a burst start at one point and would burst on each other, so the collider is
    // off until Update has counted up to kHarmlessTime. A pooled fragment brings an old count.
    colliderTimer = 0;
    rig_.coll.SetEnabled(false);
    rig_.rb.AddForce(force);
}

void MTO_MinimeteorController::Update() {
    if (colliderTimer < kHarmlessTime) {
        colliderTimer += Time::Delta();
        rig_.coll.SetEnabled(colliderTimer >= kHarmlessTime);
    }
    if (kBounds.Outside(object().Position())) object().SetActive(false);
}

void MTO_MinimeteorController::OnCollisionEnter(const Contact&) {
    if (Object* explosion = rig_.explosions.Place(object().Position())) explosion->SetRotation(object().Rotation());
    object().SetActive(false);
    kExplosion.Play(object().X());
}

}  // namespace zomilo
