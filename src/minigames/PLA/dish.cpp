/*
 * Turns the dish after the player and repeats a charge and a shot, with sounds timed apart from
 * the animation. A reset has to stop both: the animator by its trigger, the sound by a flag that
 * the delayed call reads.
 */
#include "minigames/PLA/dish.h"

namespace zomilo {
namespace {

// Seconds that a shot adds to the wait for the next.
constexpr Range kRest{2.5f, 3};

const SoundEffect kChargeSound{Sound{"minigames/PLA/charge"}, 0.8f};
const SoundEffect kShootSound{Sound{"minigames/PLA/shoot"}, 0.6f};

}  // namespace

void PLA_DishController::Update() {
    aim_.Steer(object(), rig_.player.Position());
    timer += Time::Delta();
    if (timer <= rig_.difficulty.laserFrequency) return;
    // Starting below zero lengthens the wait: with a laserFrequency of 5, the next shot comes 7.5
    // to 8 seconds later.
    timer = -Random(kRest);
    Shoot();
}

void PLA_DishController::FixedUpdate() {
    object().Rotate(aim_.inertia);
    if (!Transitioning()) aS.Pan(object().X());
}

void PLA_DishController::Shoot() {
    if (rig_.player.hit) return;
    PlayChargeSound();
    Invoke(kChargeTime, &PLA_DishController::PlayShootSound);
    rig_.anim.ResetTrigger("cancel");
    rig_.anim.SetTrigger("shoot");
}

void PLA_DishController::PlayChargeSound() {
    // A delayed call left from before a reset has already used the flag up by now: the wait is at
    // least 2 seconds, the charge 1.5.
    cancelShootSound = false;
    aS = kChargeSound.Play(object().X());
}

void PLA_DishController::PlayShootSound() {
    if (!std::exchange(cancelShootSound, false) && !Transitioning()) aS = kShootSound.Play(object().X());
}

void PLA_DishController::CancelSound() {
    AudioSource* source = aS.Source();
    if (source && source->Clip() == kShootSound.clip) source->Stop();
}

void PLA_DishController::DoReset() {
    timer = 0;
    rig_.anim.SetTrigger("cancel");
    rig_.anim.ResetTrigger("shoot");
    object().SetRotation(kStartAngle);
    aim_.inertia = 0;
    cancelShootSound = true;
    CancelSound();
}

}  // namespace zomilo
