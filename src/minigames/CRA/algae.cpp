/*
 * Moves algae and background kelp upwards at paces taken from the level's speed. Initialize
 * readies an alga for use, and its run ends either above the top or at a bubble, which turns it
 * into a marble or a shell. Kelp has no end: past the top it starts again below, at a new place
 * and pace.
 */
#include "minigames/CRA/algae.h"

#include "minigames/CRA/bullets.h"

namespace zomilo {
namespace {

constexpr float kTop = 5;
constexpr float kBurstTime = 0.1f;
constexpr float kMarbleChance = 0.65f;
constexpr float kMarblePace = 1.5f;
constexpr MarbleConstants kMarble{.direction = MarbleController::Direction::up,
                                  .shadowSide = RelocateShadow::Direction::down_left};

constexpr float kKelpPace = 0.5f;
constexpr float kKelpEnd = 6;

const SoundEffect kHitSound{Sound{"minigames/CRA/alga-hit"}, {0.5f, 0.6f}};

}  // namespace

void CRA_AlgaeController::Initialize() {
    rig_.anim.SetBool("hit", false);
    rig_.coll.SetEnabled(true);
    hit = false;
}

void CRA_AlgaeController::Update() {
    object().Move({0, rig_.difficulty.speed * Time::Delta()});
    // A hit alga is left to the call already set by Invoke.
    if (object().Y() > kTop && !hit) Deactivate();
}

void CRA_AlgaeController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag != Tag::bullet || hit) return;
    kHitSound.PlayUnlessTransitioning(object().X());
    contact.other.Get<CRA_BulletController>().Deactivate();
    rig_.anim.SetBool("hit", true);
    rig_.bursts.Place(object().Position());
    rig_.coll.SetEnabled(false);
    hit = true;
    Invoke(kBurstTime, &CRA_AlgaeController::Deactivate);
    if (!Transitioning()) Drop();
}

void CRA_AlgaeController::Drop() const {
    if (Chance(kMarbleChance)) {
        kMarble.Place(object().Position(), rig_.difficulty.speed * kMarblePace);
    } else {
        rig_.shells.Place(object().Position());
    }
}

void CRA_BgAlgaeController::Update() {
    // At a level speed of 4 this gives 4 * 0.5 = 2 units a second, times 0.75 to 1.25.
    object().Move({0, difficulty_.speed * kKelpPace * speedModifier * Time::Delta()});
    if (object().Y() > kKelpEnd) Relocate(-kKelpEnd);
}

void CRA_BgAlgaeController::Relocate(float y) {
    object().SetPosition({Random(-4, 4), y});
    speedModifier = Random(0.75f, 1.25f);
}

}  // namespace zomilo
