/*
 * Glides the owlet sideways: each frame the steering feeds a speed into glide_, whose step moves
 * the object between the two edges. Contact with anything but a marble goes to ManageCollision as
 * a hit, which ends the steering and hands the owlet's body the rock's velocity. That state lasts
 * until ResetPlayer clears the flag and turns the collider on again.
 */
#include "minigames/PLU/player.h"

namespace zomilo {
namespace {

constexpr float kEdge = 4;
// The owlet's width while it steers.
constexpr float kSquish = 0.8f;

// Of a feather when it is new and when it is gone.
constexpr SkinColors kFeatherColors{{
    {0x663715, 0xBF7E56},
    {0x56BC2C, 0x78DA50},
    {0x252525, 0x747474},
    {0x35322D, 0x675C4A},
    {0x7E7E7E, 0xB8B8B8},
    {0xFFFFFF, 0xFFFFFF},
    {0xDA78FB, 0xE59AFF},
    {0x252525, 0x686868},
    {0x663715, 0x93410F},
    {0x787878, 0x787878},
}};
// The part of its life after which a feather fades.
constexpr float kFadeFrom = 0.65f;

const SoundEffect kMovementSound{Sound{"minigames/PLU/move"}, {0.75f, 1}};
const SoundEffect kHitSound{Sound{"minigames/PLU/hit"}};

}  // namespace

PLU_PlayerController::PLU_PlayerController(Def def)
    : PlayerController(
          def.game,
          {.shake = 0.5f, .movementSound = kMovementSound, .hitSound = kHitSound, .doubleMoveSoundCooldown = 0.25f}),
      rig_(def) {}

void PLU_PlayerController::Begin() {
    const auto [young, old] = kFeatherColors[size_t(skin)];
    // The middle key lies on the straight line from young to old, so the colour changes evenly
    // over the whole life and only the opacity waits for 0.65.
    rig_.hitParticles.Get<ParticleSystem>().settings.colorOverLife = {
        {0, young}, {kFadeFrom, Lerp(young, old, kFadeFrom)}, {1, old.WithAlpha(0)}};
}

void PLU_PlayerController::Play() {
    if (!hit) {
        ManageInput();
        object().SetX(std::clamp(object().X() + glide_.Step(), -kEdge, kEdge));
    }
    glide_.ReduceSpeed();
    PanAudioThroughService();
}

void PLU_PlayerController::ManageInput() {
    const Steering steering = Steer();
    glide_.receivingInput = steering.direction != 0;
    if (!steering.blocked) {
        // At the right edge, x 4, steering right asks 4 < 4 and the owlet regains its full width;
        // steering left asks -4 < 4 and it sets off.
        const bool steers = glide_.receivingInput && object().X() * float(steering.direction) < kEdge;
        if (steers) glide_.Accelerate(steering.direction);
        object().SetScaleX(steers ? kSquish : 1);
    }
    if (steering.fresh) PlayMoveSound();
}

void PLU_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag != Tag::marble) ManageCollision(contact.other.Get<Body>());
}

void PLU_PlayerController::ManageCollision(const Body& rock) {
    TakeHit([&] {
        bothButtons = true;
        // From here the owlet rises together with the rock that struck it.
        rig_.rb.velocity = rock.velocity;
        rig_.look.ShowHit();
        ShowEffect(rig_.hitParticles, object().Position());
        screenShakeRemainingTime = 0.1f;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

void PLU_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    object().SetScaleX(1);
    rig_.rb.Halt();
    glide_.currentSpeed = 0;
    rig_.look.Restore();
    rig_.coll.SetEnabled(true);
    hit = false;
    rig_.hitParticles.SetActive(false);
}

}  // namespace zomilo
