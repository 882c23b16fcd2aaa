#include "minigames/BAL/player.h"

namespace zomilo {
namespace {

constexpr float kEdge = 4.3125f;
// Times the acceleration. The desert runs to the right, and that way is the easier one.
constexpr float kLeftPush = 0.9f;
constexpr float kRightPush = 1.5f;
// Units a second.
constexpr float kSinkingSpeed = 5;
// The bounce shows this far above the ground, and not again until the ball has been above that height.
constexpr float kBounceReach = 0.3f;
constexpr float kRearmingHeight = 1;

// By skin: the two colours between which its shreds are drawn.
constexpr std::array<std::pair<std::string_view, std::string_view>, kSkinCount + 1> kShredColors{{
    {"FF78A7FF", "FFFFFFFF"},
    {"1491FEFF", "FFFFFFFF"},
    {"ff3030ff", "25c800ff"},
    {"bdfb01FF", "FFFFFFFF"},
    {"ff6666ff", "FFFFFFFF"},
    {"fe8306ff", "FFFFFFFF"},
    {"ffffffff", "FFFFFFFF"},
    {"0196f4ff", "FFFFFFFF"},
    {"00000000", "FFFFFFFF"},
    {"3D3D3DFF", "3D3D3DFF"},
}};

const SoundEffect kMovementSound{Sound{"minigames/BAL/move"}, {0.75f, 1}};
const SoundEffect kBounceSound{Sound{"minigames/BAL/bounce"}, {0.75f, 1}};
const SoundEffect kHitSound{Sound{"minigames/BAL/hit"}};

}  // namespace

BAL_PlayerController::BAL_PlayerController(Def def)
    : PlayerController(
          def.game,
          {.shake = 0.5f, .movementSound = kMovementSound, .hitSound = kHitSound, .doubleMoveSoundCooldown = 0.25f}),
      rig_(def) {}

void BAL_PlayerController::Begin() {
    const auto& [first, second] = kShredColors[size_t(skin)];
    rig_.hitParticles.settings.color = GlobalControl::HexToColor(first);
    rig_.hitParticles.settings.color2 = GlobalControl::HexToColor(second);
}

void BAL_PlayerController::Play() {
    if (globalInput->gameInputActive && !hit) ManageInput();
    if (!hit) MovePlayer();
    glide_.ReduceSpeed();
    if (hit) object().Move({0, -kSinkingSpeed * Time::Delta()});
    ManageBounceAnimation();
}

void BAL_PlayerController::ManageInput() {
    const Steering steering = Steer();
    if (!steering.blocked) Push(steering.direction);
    if (steering.fresh) PlayMoveSound();
}

// The ball is slowed even while it is pushed, except against an edge, where it keeps its speed.
void BAL_PlayerController::Push(int direction) {
    glide_.receivingInput = object().X() * float(direction) >= kEdge;
    if (!glide_.receivingInput) glide_.Accelerate(direction, direction < 0 ? kLeftPush : kRightPush);
}

void BAL_PlayerController::MovePlayer() { object().SetX(std::clamp(object().X() + glide_.Step(), -kEdge, kEdge)); }

void BAL_PlayerController::ManageBounceAnimation() {
    if (rig_.rb.velocity.y < 0) {
        if (Raycast(object().Position() - Vec2{0, kRadius}, {0, -1}, kBounceReach, rig_.layerMask)) ManageBounce();
    } else if (object().Y() > kRearmingHeight) {
        bounced = false;
    }
}

void BAL_PlayerController::ManageBounce() {
    if (bounced || hit) return;
    bounced = true;
    rig_.animator.SetTrigger("bounce");
    kBounceSound.Play(object().X());
}

void BAL_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag == Tag::wall) {
        ManageBounce();
    } else if (contact.other.tag != Tag::marble) {
        ManageCollision();
    }
}

void BAL_PlayerController::ManageCollision() {
    TakeHit([this] {
        ShowEffect(rig_.hitParticles.object(), object().Position());
        rig_.figure.SetActive(false);
        rig_.coll.SetEnabled(false);
        screenShakeRemainingTime = 0.1f;
        PlayHitSound();
    });
}

void BAL_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    rig_.rb.Halt();
    rig_.figure.SetActive(true);
    rig_.coll.SetEnabled(true);
    bounced = false;
    hit = false;
    rig_.hitParticles.Stop();
}

}  // namespace zomilo
