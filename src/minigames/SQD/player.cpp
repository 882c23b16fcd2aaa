/*
 * Moves the squid by replacing its velocity at each press and leaving the fall to gravity. Play
 * works in a fixed order: input, then bounds, then the limit on sinking, and last the two
 * background layers, which depend on the final position. From a hit until ResetPlayer,
 * ManageBounds dictates the motion instead.
 */
#include "minigames/SQD/player.h"

namespace zomilo {
namespace {

// Units a second. The current runs to the left.
constexpr Vec2 kLeftStroke{-4, 13};
constexpr Vec2 kRightStroke{2, 13};
constexpr float kFirstSinkingSpeed = 4;
constexpr float kSinkingSpeed = 5;

constexpr float kSideWall = 4;
constexpr float kWrapHeight = 4.8f;

const SoundEffect kMovementSound{Sound{"minigames/SQD/move"}, {0.5f, 1}};
const SoundEffect kHitSound{Sound{"minigames/SQD/hit"}};

}  // namespace

SQD_PlayerController::SQD_PlayerController(Def def)
    : PlayerController(
          def.game,
          {.shake = 0.1f, .movementSound = kMovementSound, .hitSound = kHitSound, .heart = Heart::beforeFeedback}),
      rig_(def) {}

void SQD_PlayerController::Play() {
    if (globalInput->gameInputActive && !hit) ManageInput();
    ManageBounds();
    // Limits the fall and leaves strokes alone: -7 becomes -5, or -4 before the first press, while
    // 13 stays 13.
    rig_.rb.velocity.y = std::max(rig_.rb.velocity.y, firstInput ? -kSinkingSpeed : -kFirstSinkingSpeed);
    MoveBackground(rig_.bgParticles_1, 0.125f);
    MoveBackground(rig_.bgParticles_2, 0.0625f);
}

void SQD_PlayerController::ManageInput() {
    const GlobalInput& input = *globalInput;
    // Presses of both buttons in the same frame cancel out, and as both are then held, no release
    // follows either.
    if (input.leftDown != input.rightDown) {
        Move(input.leftDown ? kLeftStroke : kRightStroke);
    } else if (!input.left && !input.right) {
        rig_.animator.SetTrigger("release");
        // A trigger left over from an earlier press would otherwise start a stroke with no button
        // down.
        rig_.animator.ResetTrigger("swim");
    }
}

void SQD_PlayerController::Move(Vec2 stroke) {
    firstInput = true;
    rig_.rb.velocity = stroke;
    PlayMoveSound();
    rig_.animator.ResetTrigger("release");
    rig_.animator.SetTrigger("swim");
    // With the other button still held, ManageInput would not ask for the release, so it is asked
    // for here and the stroke can end.
    if (globalInput->left && globalInput->right) rig_.animator.SetTrigger("release");
}

void SQD_PlayerController::ManageBounds() {
    Object& squid = object();
    if (hit) {
        // Caught on the spines, it drifts away with the urchins.
        rig_.rb.velocity = {-rig_.difficulty.urchin_speed, 0};
        // Pinning the height keeps gravity from pulling it down as it drifts.
        squid.SetPosition({squid.X(), yWhenHit}, 0);
        squid.SetRotation(0);
        return;
    }
    // Leaving at 4.9 brings it in at -4.8. That is on the limit and not beyond it, so the next
    // frame does not send it straight back.
    if (std::abs(squid.Y()) > kWrapHeight) squid.SetY(-std::copysign(kWrapHeight, squid.Y()));
    if (std::abs(squid.X()) > kSideWall) {
        squid.SetX(std::copysign(kSideWall, squid.X()));
        rig_.rb.velocity.x = 0;
    }
}

// The layer trails the squid's height, so that it does not jump when the squid wraps around.
void SQD_PlayerController::MoveBackground(Object& layer, float factor) const {
    // At the start, {-2, 1} with a factor of 0.125 gives {5.25, -0.125}. A wrap from 4.8 to -4.8
    // shifts the target by 1.2 units; the layer closes a tenth of the gap a frame, and the last
    // 0.1 at once.
    const Vec2 target = Vec2{5, 0} - factor * object().Position();
    const float gap = target.y - layer.Y();
    layer.SetPosition({target.x, std::abs(gap) > 0.1f ? layer.Y() + gap / 10 : target.y});
}

void SQD_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag != Tag::marble) ManageCollision();
}

void SQD_PlayerController::ManageCollision() {
    TakeHit([this] {
        rig_.look.ShowHit(HitColor());
        yWhenHit = object().Y();
        rig_.animator.SetBool("dead", true);
        screenShakeRemainingTime = 0.5f;
        rig_.bubbles.SetActive(false);
        rig_.bubblesHit.SetActive(true);
        // It drifts on through the field after this and must not collide again.
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

void SQD_PlayerController::ResetPlayer() {
    object().SetRotation(0);
    object().SetPosition(kStart);
    // Brings back the gentler sinking until the next press.
    firstInput = false;
    rig_.rb.Halt();
    rig_.look.Restore();
    rig_.bubbles.SetActive(true);
    rig_.bubblesHit.SetActive(false);
    rig_.animator.SetBool("dead", false);
    rig_.coll.SetEnabled(true);
    hit = false;
}

}  // namespace zomilo
