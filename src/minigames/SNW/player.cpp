#include "minigames/SNW/player.h"

namespace zomilo {
namespace {

// About 23 degrees.
constexpr float kMostTilt = 0.2f;
// Degrees a second: for each unit of speed, and for each unit of tilt.
constexpr float kTiltRate = 20;
constexpr float kUntiltRate = 2000;

// Units a second at which a rider that is hit in a turn is thrown up the slope.
constexpr float scrollSpeed = 7;
// The particles are nearer the eye than the slope is.
constexpr float kParticlesParallax = 1.1f;

const SoundEffect kMovementSound{Sound{"minigames/SNW/move"}, {0.75f, 1}};
const SoundEffect kHitSound{Sound{"minigames/SNW/hit"}};

}  // namespace

SNW_PlayerController::SNW_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.5f, .movementSound = kMovementSound, .hitSound = kHitSound}),
      rig_(std::move(def)) {}

void SNW_PlayerController::Play() {
    ManageInput();
    if (glide_.currentSpeed != 0) MovePlayer();
    glide_.ReduceSpeed();
    if (hit) object().Move({0, rig_.difficulty.scroll_speed * Time::Delta()});
    PanAudio();
}

void SNW_PlayerController::ManageInput() {
    const Steering steering = Steer();
    glide_.receivingInput = steering.direction != 0;
    if (glide_.receivingInput) {
        glide_.Accelerate(steering.direction);
        TiltPlayer(steering.direction);
    } else {
        // Letting go ends a turn at once; holding both lets it run out.
        if (!steering.blocked) glide_.currentSpeed = 0;
        UntiltPlayer();
    }
    if (steering.fresh) PlayMoveSound();
}

void SNW_PlayerController::TiltPlayer(int direction) {
    const float tiltThatWay = Tilt() * float(direction);
    if (tiltThatWay >= kMostTilt) return;
    if (tiltThatWay < 0) UntiltPlayer();
    rig_.playerSprite.Rotate(glide_.Step() * kTiltRate);
}

void SNW_PlayerController::UntiltPlayer() { rig_.playerSprite.Rotate(-Tilt() * kUntiltRate * Time::kStep); }

void SNW_PlayerController::MovePlayer() {
    if (hit) {
        object().Move({0, scrollSpeed * Time::Delta()});
        return;
    }
    const float distance = -glide_.Step();
    for (MarbleController* marble : MarblesInPlay()) marble->object().Move({distance, 0});
    rig_.rockCreator.MoveSideways(distance);
    rig_.slope.Scroll({distance, 0});
    MoveParticles(distance * kParticlesParallax);
}

void SNW_PlayerController::MoveParticles(float distance) const {
    for (Object* particles : {&rig_.bgParticles1, &rig_.bgParticles2}) {
        particles->SetX(WrapAround(particles->X() + distance, kParticlesWidth));
    }
}

void SNW_PlayerController::ManageHit() {
    TakeHit([this] {
        rig_.look.ShowHit(HitColor());
        ShowEffect(rig_.hitParticles, object().Position());
        rig_.trailParticles.SetActive(false);
        screenShakeRemainingTime = 0.3f;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

void SNW_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    rig_.look.Restore();
    rig_.coll.SetEnabled(true);
    hit = false;
    rig_.trailParticles.SetActive(true);
    rig_.hitParticles.SetActive(false);
}

}  // namespace zomilo
