#include "minigames/FRO/player.h"

namespace zomilo {
namespace {

// Seconds at the start in which presses do not count.
constexpr float kSettlingTime = 0.5f;
// What jumpTimer gains in a second.
constexpr float kJumpRate = 5;
constexpr Bounds kRiver{.bottom = -6, .top = 5};
// After a hit: units a second for the hidden frog, and the splash's speed over the river's.
constexpr float kSinkingSpeed = 5;
constexpr float kSplashPace = 2;

// Both the amplitude and the seconds.
constexpr float kRefusalShake = 0.1f;
constexpr float kHitShake = 0.25f;

const SoundEffect kJumpSound{Sound{"minigames/FRO/jump"}, 1, {0.85f, 1.15f}};
const SoundEffect kLandSound{Sound{"minigames/FRO/land"}, 0.4f, {0.75f, 1.25f}};
const SoundEffect kInvalidSound{Sound{"minigames/FRO/invalid"}, 1, 1};
const SoundEffect kHitSound{Sound{"minigames/FRO/hit"}};

}  // namespace

FRO_PlayerController::FRO_PlayerController(Def def)
    : PlayerController(def.game, {.shake = kHitShake, .hitSound = kHitSound}), rig_(def) {}

void FRO_PlayerController::Play() {
    ManageInput();
    MovePlayer();
    if (hit) object().Move({0, -kSinkingSpeed * Time::Delta()});
    timer += Time::Delta();
}

void FRO_PlayerController::ManageInput() {
    if (SteeringBlocked() || timer < kSettlingTime || jumping) return;
    if (globalInput->leftDown || globalInput->rightDown) Jump(globalInput->leftDown);
}

// From a side lane there is no pad further out, so that press is refused like any other without a target.
void FRO_PlayerController::Jump(bool left) {
    targetLilypad = rig_.lilypads.GetTargetLilypad(Position(), left);
    if (!targetLilypad) return InvalidMovement();
    previousPlayerPos = Position();
    jumpTimer = 0;
    jumping = true;
    rig_.look.ChangeToSprite(1);
    rig_.animator.Play("hop");
    kJumpSound.PlayUnlessTransitioning(Position().x);
}

void FRO_PlayerController::InvalidMovement() {
    SetShake(kRefusalShake);
    screenShakeRemainingTime = kRefusalShake;
    kInvalidSound.PlayUnlessTransitioning();
}

void FRO_PlayerController::MovePlayer() {
    const Vec2 flow{0, -rig_.difficulty.speed * Time::Delta()};
    if (hit) {
        rig_.splashTR.Move(flow * kSplashPace);
        jumping = false;
        return;
    }
    if (jumping) {
        FollowJump();
    } else {
        object().Move(flow);
    }
    if (kRiver.Outside(Position())) {
        object().Move({0, 1});
        if (ManageHit()) ShowEffect(rig_.exitParticles, Position());
    }
}

void FRO_PlayerController::FollowJump() {
    object().SetPosition(Lerp(previousPlayerPos, targetLilypad->Position(), jumpTimer));
    if (jumpTimer < 1) {
        jumpTimer += kJumpRate * Time::Delta();
        return;
    }
    jumping = false;
    rig_.look.ChangeToSprite(0);
    rig_.animator.Play("land");
    kLandSound.PlayUnlessTransitioning(Position().x);
}

bool FRO_PlayerController::ManageHit() {
    return TakeHit([this] {
        rig_.look.object().SetActive(false);
        ShowEffect(rig_.splashTR, Position());
        SetShake(kHitShake);
        screenShakeRemainingTime = kHitShake;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

void FRO_PlayerController::ResetPlayer() {
    object().SetPosition(FRO_LilypadSpawner::kStartingPad);
    rig_.look.object().SetActive(true);
    rig_.look.ChangeToSprite(0);
    rig_.coll.SetEnabled(true);
    hit = false;
}

}  // namespace zomilo
