#include "minigames/ZIP/player.h"

namespace zomilo {
namespace {

// The line turns by degrees a frame: minAcceleration at first, and by acceleration more for each second held.
constexpr float maxSpeed = 1;
constexpr float acceleration = 0.5f;
constexpr float minAcceleration = 0.25f;
// Degrees a second.
constexpr float strightenSpeed = 10;
// A button turns the line while it is less than this far over to its side, and less than that far to the other.
constexpr float kFullTilt = 3;
constexpr float kFarthestCounterTilt = 20;

constexpr float kHookDrop = 0.125f;
// Units a second. The hook is relocated twice a frame, so it falls twice as fast.
constexpr float kFallingSpeed = 3;
constexpr float kFastestSlide = 5;

const SoundEffect kMovementSound{Sound{"minigames/ZIP/move"}, 0.6f};
const SoundEffect kHitSound{Sound{"minigames/ZIP/hit"}, 1, {0.8f, 1.1f}};

}  // namespace

ZIP_PlayerController::ZIP_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.5f, .movementSound = kMovementSound, .hitSound = kHitSound}), rig_(def) {}

void ZIP_PlayerController::Play() {
    RelocateHook();
    ManageInput();
    LimitVelocity();
    PanAudio();
    RelocateHook();
}

void ZIP_PlayerController::RelocateHook() {
    if (hit) {
        rig_.hookTR.Move({0, -kFallingSpeed * Time::Delta()});
    } else {
        rig_.hookTR.SetPosition(rig_.hookJointRB.object().Position() - Vec2{0, kHookDrop});
    }
}

void ZIP_PlayerController::ManageInput() {
    if (SteeringBlocked()) {
        bothButtons = true;
    } else if (HeldDirection() != 0) {
        TiltLine(-float(HeldDirection()));
    } else {
        StraightenLine();
    }
}

// The side is 1 for counter-clockwise, which lowers the left end, and -1 for clockwise.
void ZIP_PlayerController::TiltLine(float side) {
    const float tilt = side * SignedDegrees(rig_.lineTR.Rotation());
    if (tilt >= kFullTilt || tilt <= -kFarthestCounterTilt) return;

    if (const float speed = side * currentSpeed; speed < maxSpeed) {
        currentSpeed = side * std::max(std::max(speed, 0.0f) + acceleration * Time::Delta(), minAcceleration);
    }
    rig_.lineTR.Rotate(currentSpeed);
    if (TakeFreshPress()) PlayMoveSound();
}

void ZIP_PlayerController::StraightenLine() {
    currentSpeed = 0;
    rig_.lineTR.SetRotation(MoveTowards(SignedDegrees(rig_.lineTR.Rotation()), 0, strightenSpeed * Time::Delta()));
}

void ZIP_PlayerController::LimitVelocity() {
    rig_.hookJointRB.velocity.x = std::clamp(rig_.hookJointRB.velocity.x, -kFastestSlide, kFastestSlide);
}

void ZIP_PlayerController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) ManageHit(contact.other);
}

void ZIP_PlayerController::ManageHit(const Object& tree) {
    TakeHit([&] {
        rig_.look.ShowHit(HitColor());
        ShowEffect(rig_.hitParticles, tree.Position());
        screenShakeRemainingTime = 0.1f;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

void ZIP_PlayerController::ResetPlayer() {
    rig_.hitParticles.SetActive(false);
    rig_.lineTR.SetRotation(0);
    for (Object* part : {&rig_.hookJointRB.object(), &rig_.hookTR}) {
        part->SetPosition(kStart, kHookDepth);
        part->SetRotation(0);
    }
    rig_.hookJointRB.Halt();
    rig_.look.Restore();
    rig_.coll.SetEnabled(true);
    hit = false;
}

}  // namespace zomilo
