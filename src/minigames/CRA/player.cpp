#include "minigames/CRA/player.h"

namespace zomilo {
namespace {

constexpr int kLeft = -1;
constexpr int kRight = 1;

constexpr float lateralForce = 600;
constexpr float verticalForce = 300;
// Seconds.
constexpr float kInitialWait = 0.5f;
constexpr float kCooldown = 0.1f;
constexpr float kShotDelay = 0.1f;
// Of the right claw, from the crab's middle.
constexpr Vec2 kMuzzle{0.563f, -0.59375f};

// Above its place the crab is pressed back, the harder the higher it is.
constexpr float kCeilingPush = 1.25f;
constexpr float kCeilingAnchor = 2;
constexpr float kLowestPushedTo = 3.25f;
constexpr float kFailHeight = 4.5f;
// The plain look wraps this much further to the right.
constexpr float kPlainWrapShift = 0.0625f;
constexpr Vec2 kParkingPlace{7, 7};

const SoundEffect kMovementSound{Sound{"minigames/CRA/move"}, {0.6f, 0.8f}};
const SoundEffect kHitSound{Sound{"minigames/CRA/hit"}, 0.9f};

}  // namespace

CRA_PlayerController::CRA_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.15f, .movementSound = kMovementSound, .hitSound = kHitSound}),
      rig_(std::move(def)) {}

void CRA_PlayerController::Play() {
    initialTimer += Time::Delta();
    cooldown -= Time::Delta();
    if (hit) return;
    ManageInput();
    ManegeBounds();
}

void CRA_PlayerController::ManageInput() {
    const GlobalInput& input = *globalInput;
    if (!input.gameInputActive || initialTimer < kInitialWait || cooldown > 0) return;
    if (!input.leftDown && !input.rightDown) return;

    rig_.rb.AddForce({float(input.rightDown - input.leftDown) * lateralForce, verticalForce});
    // The claw that shoots first is served first when bubbles run short.
    const int first = input.leftDown ? kRight : kLeft;
    TriggerClaw(first);
    TriggerClaw(-first);
    PlayMoveSound();
    cooldown = kCooldown;
}

void CRA_PlayerController::TriggerClaw(int side) {
    if (side == kLeft) {
        rig_.leftClaw.SetTrigger("shootL");
    } else {
        rig_.rightClaw.SetTrigger("shootR");
    }
    Invoke(kShotDelay, [this, side] { Shoot(side); });
}

// The second bubble is that of the claw's copy at the other side of the field.
void CRA_PlayerController::Shoot(int side) const {
    if (hit) return;
    const Vec2 muzzle = object().Position() + kMuzzle * Vec2{side, 1};
    rig_.bulletSpawner.Shoot(muzzle);
    rig_.bulletSpawner.Shoot({muzzle.x - float(side) * kWrapWidth, muzzle.y});
}

void CRA_PlayerController::ManegeBounds() {
    Object& crab = object();
    if (crab.Y() > kStart.y) {
        crab.SetY(std::max(crab.Y() - Time::Delta() * kCeilingPush * (crab.Y() - kCeilingAnchor), kLowestPushedTo));
    }
    const float fromMiddle = crab.X() - (skin == kNoSkin ? kPlainWrapShift : 0);
    if (std::abs(fromMiddle) > kWrapWidth / 2) {
        crab.Move({-std::copysign(kWrapWidth, fromMiddle), 0});
    } else if (crab.Y() > kFailHeight) {
        crab.SetY(kFailHeight);
        ManageHit();
    }
}

void CRA_PlayerController::ManageHit() {
    TakeHit([this] {
        ShowEffect(rig_.hitParticles, object().Position());
        screenShakeRemainingTime = 0.5f;
        PlayHitSound();
        object().SetPosition(kParkingPlace);
        rig_.rb.Halt();
        for (Collider* coll : rig_.colls) coll->SetEnabled(false);
    });
}

void CRA_PlayerController::DoReset() {
    object().SetRotation(0);
    object().SetPosition(kStart);
    for (Collider* coll : rig_.colls) coll->SetEnabled(true);
    hit = false;
}

}  // namespace zomilo
