/*
 * Steers the spider in two beats: frames gather the buttons into a latch, and physics steps empty
 * it and turn it into sideways speed. A press that falls between two steps is therefore kept for
 * the next one. Play also holds the spider inside the edges and watches its height. Too high means
 * a hit, which takes the spider and both spawners out of play until ResetPlayer brings them back.
 */
#include "minigames/SPR/player.h"

namespace zomilo {
namespace {

// Units a second squared.
constexpr float kAcceleration = 100;
constexpr float kEdge = 2.5f;
// From here on, steering outwards puts it on the edge at once.
constexpr float kNearEdge = 2.4f;
// Carried above this height, it is hit.
constexpr float kHighest = 5.1f;
constexpr Vec2 kCenterOffset{0, -0.6f};

// Each bit of fluff has a colour between the two.
constexpr SkinColors kFluffColors{{
    {0xFFFFFF, 0x5A3C26},
    {0xFFFFFF, 0x8F2020},
    {0xFFFFFF, 0x45145D},
    {0xFFFFFF, 0x1C1C1C},
    {0xFFFFFF, 0xB4AC00},
    {0xFFFFFF, 0x1C64C3},
    {0xFFFFFF, 0x01E8DB},
    {0xFFFFFF, 0x4CFF76},
    {0xFFFFFF, 0x997700},
    {0x151515, 0x151515},
}};

const SoundEffect kMovementSound{Sound{"minigames/SPR/move"}, {0.75f, 1}};
const SoundEffect kHitSound{Sound{"minigames/SPR/hit"}};

}  // namespace

SPR_PlayerController::SPR_PlayerController(Def def)
    : PlayerController(
          def.game,
          {.shake = 0.1f, .movementSound = kMovementSound, .hitSound = kHitSound, .heart = Heart::beforeReport}),
      rig_(def) {}

void SPR_PlayerController::Begin() { TintBits(rig_.hitParticles, kFluffColors[size_t(skin)]); }

void SPR_PlayerController::Play() {
    if (TakesInput()) ManageInput();
    LimitMovement();
    PanAudioThroughService();
    if (object().Y() > kHighest) ManageHit();
}

void SPR_PlayerController::FixedUpdate() {
    if (!pauseController->paused && TakesInput()) ApplyInput();
}

void SPR_PlayerController::ManageInput() {
    latch_.left |= globalInput->left;
    latch_.right |= globalInput->right;
    latch_.pressed |= globalInput->leftDown || globalInput->rightDown;
}

// Reads the buttons once more, so that a step with no frame since the last one still sees a button
// that is held down.
void SPR_PlayerController::ApplyInput() {
    ManageInput();
    const auto [left, right, pressed] = std::exchange(latch_, {});
    if (pressed) PlayMoveSound();
    rig_.anim.SetBool("moving", left != right);
    if (left && right) {
        bothButtons = true;
        return;
    }
    if (left || right) Slide(left ? -1 : 1);
    // Both buttons at once cancel out. When one of them is let go there is no new press, so this
    // flag is what gives the resumed slide its sound.
    if (pressed) {
        bothButtons = false;
    } else if (bothButtons && HeldDirection() != 0) {
        bothButtons = false;
        PlayMoveSound();
    }
}

void SPR_PlayerController::Slide(float direction) {
    rig_.rb.velocity = {rig_.rb.velocity.x + direction * kAcceleration * Time::kStep, 0};
    // The product tests the side it is heading for. At -2.45 and steering left it is 2.45, past
    // 2.4, and the spider snaps to -2.5; steering right it is -2.45, so the spider can leave the
    // edge.
    if (object().X() * direction >= kNearEdge) StopAtEdge(direction);
}

void SPR_PlayerController::LimitMovement() {
    if (std::abs(object().X()) >= kEdge) StopAtEdge(object().X());
}

void SPR_PlayerController::StopAtEdge(float side) {
    rig_.rb.Halt();
    object().SetX(std::copysign(kEdge, side));
}

void SPR_PlayerController::ManageHit() {
    TakeHit([this] {
        // The effect follows the spider sideways but keeps its own height.
        ShowEffect(rig_.hitParticles, {object().X(), rig_.hitParticles.Y()});
        screenShakeRemainingTime = 0.1f;
        PlayHitSound();
        SetInPlay(false);
    });
}

// Switches the parts and leaves the spider's own object active, as this controller sits on it.
void SPR_PlayerController::SetInPlay(bool inPlay) {
    rig_.playerSprite.SetActive(inPlay);
    rig_.thread.SetActive(inPlay);
    rig_.coll.SetEnabled(inPlay);
    rig_.nailSpawner.SetEnabled(inPlay);
    rig_.marbleSpawner.SetEnabled(inPlay);
}

void SPR_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    rig_.rb.Halt();
    SetInPlay(true);
    hit = false;
    rig_.hitParticles.SetActive(false);
}

void SPR_PlayerCenterController::Update() {
    if (!reset_.reset) object().SetPosition(player_.Position() + kCenterOffset, player_.Z());
}

}  // namespace zomilo
