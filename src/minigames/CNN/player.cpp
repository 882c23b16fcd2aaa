#include "minigames/CNN/player.h"

namespace zomilo {
namespace {

constexpr float kEdge = 3;
// Times the acceleration. The boat sails to the left, so it falls back more readily than it gains.
constexpr float kForwardFactor = 0.9f;
constexpr float kBackwardsFactor = 1.5f;
// Units a second.
constexpr float kSinkingSpeed = 5;

constexpr float kBigShipLeft = -0.523f;
constexpr float kBigShipRight = 0.275f;

// Each splinter of the wreck has a colour between the two.
constexpr SkinColors kSplinterColors{{
    {0xDDA731, 0x894C24},
    {0xFF9F9F, 0xC92323},
    {0xDDA731, 0x894C24},
    {0xFFCF2E, 0x363317},
    {0xB6B6B6, 0x363317},
    {0xFFFFFF, 0x363317},
    {0x747474, 0x181818},
    {0xFDF10A, 0x081186},
    {0xFFF3CC, 0xC59A0C},
    {0x1E1E1E, 0x1E1E1E},
}};

const SoundEffect kMovementSound{Sound{"minigames/CNN/move"}, {0.75f, 1}};
const SoundEffect kHitSound{Sound{"minigames/CNN/hit"}};

}  // namespace

CNN_PlayerController::CNN_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.5f, .movementSound = kMovementSound, .hitSound = kHitSound}), rig_(def) {}

void CNN_PlayerController::Begin() { TintBits(rig_.hitParticles, kSplinterColors[size_t(skin)]); }

void CNN_PlayerController::Play() {
    if (globalInput->gameInputActive && !hit) ManageInput();
    if (glide_.currentSpeed != 0 && !hit) MovePlayer();
    glide_.ReduceSpeed();
    if (hit) object().Move({0, -kSinkingSpeed * Time::Delta()});
}

// Only a direction held against its edge counts as input, so the water also brakes the boat while it gains speed.
void CNN_PlayerController::ManageInput() {
    if (globalInput->left && globalInput->right) bothButtons = true;
    const int direction = HeldDirection();
    glide_.receivingInput = object().X() * float(direction) >= kEdge;
    if (direction == 0) {
        rig_.animator.SetBool("forward", false);
        rig_.animator.SetBool("backwards", false);
        return;
    }
    if (!glide_.receivingInput) glide_.Accelerate(direction, direction < 0 ? kForwardFactor : kBackwardsFactor);
    rig_.animator.SetBool(direction < 0 ? "forward" : "backwards", true);
}

void CNN_PlayerController::MovePlayer() {
    object().SetX(std::clamp(object().X() + glide_.Step(), -kEdge, kEdge));
    if (!Transitioning() && TakeFreshPress()) PlayMoveSound();
    rig_.bigShip.SetX(std::clamp(rig_.bigShip.X() + glide_.Step() / 10, kBigShipLeft, kBigShipRight));
}

void CNN_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag != Tag::marble) ManageCollision();
}

void CNN_PlayerController::ManageCollision() {
    TakeHit([this] {
        bothButtons = true;
        rig_.look.ShowHit();
        rig_.wake.SetActive(false);
        ShowEffect(rig_.hitParticles, {object().X(), rig_.hitParticles.Y()});
        screenShakeRemainingTime = 0.4f;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

void CNN_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    rig_.look.Restore();
    rig_.wake.SetActive(true);
    rig_.coll.SetEnabled(true);
    hit = false;
    rig_.hitParticles.SetActive(false);
}

}  // namespace zomilo
