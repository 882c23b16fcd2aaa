/*
 * Steers the ship and handles its hit. While it plays, input drives a glide, the ship wraps at the
 * edge and two layers of stars shift against it; a hit switches its parts off, and ResetPlayer
 * switches them on again.
 */
#include "minigames/MTO/player.h"

namespace zomilo {
namespace {

constexpr float kEdge = 4.4375f;
// The ship's width while it steers.
constexpr float kSquish = 0.8f;
// Units a second.
constexpr float kParallaxSpeed = 5;

const SoundEffect kMovementSound{Sound{"minigames/MTO/move"}, {0.8f, 0.9f}};
const SoundEffect kHitSound{Sound{"minigames/MTO/hit"}};

}  // namespace

MTO_PlayerController::MTO_PlayerController(Def def)
    : PlayerController(
          def.game,
          {.shake = 0.4f, .movementSound = kMovementSound, .hitSound = kHitSound, .doubleMoveSoundCooldown = 0.25f}),
      rig_(def) {}

void MTO_PlayerController::Play() {
    ManageInput();
    object().SetX(WrapAround(object().X() + glide_.Step(), kEdge));
    glide_.ReduceSpeed();
    MoveStars(rig_.bgParticles1, 5.5f);
    MoveStars(rig_.bgParticles2, 6);
    PanAudio();
}

void MTO_PlayerController::ManageInput() {
    const Steering steering = Steer();
    glide_.receivingInput = steering.direction != 0;
    glide_.Accelerate(steering.direction);
    object().SetScaleX(glide_.receivingInput ? kSquish : 1);
    if (steering.fresh) PlayMoveSound();
}

// The layer shifts against the ship, the less the greater its distance.
void MTO_PlayerController::MoveStars(Object& layer, float distance) const {
    const float x = object().X();
    // At x 3.3 the near layer heads for -0.6 and the far one for -0.55. When the ship wraps, the
    // target jumps from one side to the other and the layer slides there; at exactly 0, as after a
    // reset, it is centred at once.
    layer.SetX(x == 0 ? 0 : MoveTowards(layer.X(), -x / distance, kParallaxSpeed * Time::Delta()));
}

void MTO_PlayerController::OnCollisionEnter(const Contact& contact) {
    // Bullets do not get here, since their collider ignores the ship's layer.
    if (contact.other.tag != Tag::marble) ManageHit();
}

void MTO_PlayerController::ManageHit() {
    TakeHit([this] {
        bothButtons = true;
        rig_.look.ShowHit(HitColor());
        rig_.flame.SetActive(false);
        rig_.bulletSpawner.SetEnabled(false);
        ShowEffect(rig_.hitParticles, object().Position());
        screenShakeRemainingTime = 0.25f;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

// The counterpart of ManageHit: whatever that switches off has to come back here.
void MTO_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    rig_.bulletSpawner.SetEnabled(true);
    rig_.look.Restore();
    rig_.flame.SetActive(true);
    hit = false;
    rig_.coll.SetEnabled(true);
    rig_.hitParticles.SetActive(false);
}

}  // namespace zomilo
