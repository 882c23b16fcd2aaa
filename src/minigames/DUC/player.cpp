/*
 * Steers the duck mostly by switching its body's gravity scale, so that buoyancy, diving and
 * rising come from the physics. In each Play, ManageGravity first picks the pull for the side of
 * the water line the duck is on, and ManageInput then overrides it while a key is held; the other
 * way round the keys would have no effect. ManegeBounds comes last and turns being pushed too far
 * left into a hit, which ResetPlayer undoes.
 */
#include "minigames/DUC/player.h"

namespace zomilo {
namespace {

// Gravity scales.
constexpr float kFalling = 4;
constexpr float kFloating = -2;
constexpr float kRising = -4;
constexpr float kJumpForce = 800;

// A duck that crosses the water line this often in so many seconds is put to rest on it.
constexpr int kCrossingsToSettle = 5;
constexpr float kSettlingTime = 0.5f;
constexpr float kInputDelay = 0.5f;

// Heights: below which right rises and does not jump, up to which a dive sounds wet, and above which the jump is spent.
constexpr float kDeep = -0.5f;
constexpr float kWet = 0.8f;
constexpr float kAirborne = 1.5f;
constexpr float kBottom = -3.5f;
constexpr float kTop = 4;
constexpr float kPushedOut = -4.875f;

// Units a second at which it returns to its place, from behind it and from ahead of it.
constexpr float kCatchUpSpeed = 1.5f;
constexpr float kFallBackSpeed = 1;

// All sound from the middle.
const SoundEffect kMovementSound{Sound{"minigames/DUC/move"}, {0.6f, 0.8f}, {0.8f, 1.2f}};
const SoundEffect kAirPressSound{Sound{"minigames/DUC/move-air"}, 0.5f, {0.5f, 0.7f}};
const SoundEffect kJumpSound{kAirPressSound.clip, {0.6f, 0.8f}, {0.8f, 1.2f}};
const SoundEffect kSplashSound{Sound{"minigames/DUC/splash"}, 0.5f, {0.8f, 1.3f}};
const SoundEffect kHitSound{Sound{"minigames/DUC/hit"}};

}  // namespace

DUC_PlayerController::DUC_PlayerController(Def def)
    : PlayerController(def.game, {.shake = {{-0.25f, 0.4f}, {-0.25f, 0.25f}}}), rig_(def) {}

void DUC_PlayerController::Play() {
    initialTimer += Time::Delta();
    if (!hit) ManageGravity();
    ManageInput();
    ManegeBounds();
}

void DUC_PlayerController::ManageGravity() {
    Settle();
    if (object().Y() != kWaterLine) {
        const float pull = object().Y() > kWaterLine ? kFalling : kFloating;
        // The exchange stores the new pull and returns the old one, so a negative product means
        // that the pull has changed sides: 4 and -2 count as a crossing, -4 and -2 do not. After
        // Settle the old scale is 0, and leaving the line counts as none.
        if (std::exchange(rig_.rb.settings.gravityScale, pull) * pull < 0) ++gravityChangesCounter;
    }
    DriftHome();
}

// Holding either key restarts the window, so only a duck left alone is put to rest. Otherwise the
// crossings are judged once the window has run out, and both counters start anew whatever the
// outcome.
void DUC_PlayerController::Settle() {
    if (globalInput->left || globalInput->right) {
        gravityCorrectionTimer = 0;
        gravityChangesCounter = 0;
    }
    gravityCorrectionTimer += Time::Delta();
    if (gravityCorrectionTimer <= kSettlingTime) return;
    if (gravityChangesCounter >= kCrossingsToSettle) {
        object().SetY(kWaterLine);
        rig_.rb.Halt();
        rig_.rb.settings.gravityScale = 0;
    }
    gravityCorrectionTimer = 0;
    gravityChangesCounter = 0;
}

void DUC_PlayerController::DriftHome() {
    const float x = object().X();
    object().SetX(MoveTowards(x, kStart.x, (x < kStart.x ? kCatchUpSpeed : kFallBackSpeed) * Time::Delta()));
}

void DUC_PlayerController::ManageInput() {
    const GlobalInput& input = *globalInput;
    // Returning here skips the Clamp below, but ManegeBounds clamps again in the same frame.
    if (SteeringBlocked() || initialTimer < kInputDelay) {
        bothButtons = true;
        return;
    }
    if (input.left) {
        Dive();
    } else if (input.right && jumpActive && object().Y() <= kDeep) {
        Paddle(kRising);
    } else if (input.rightDown && jumpActive) {
        Jump();
    }
    Clamp();
    // Between the water line and this height the flag keeps its value, so a jump spent in the air
    // comes back only below the line or by touching a sponge.
    if (object().Y() > kAirborne) jumpActive = false;
    if (object().Y() < kWaterLine) jumpActive = true;
}

void DUC_PlayerController::Dive() {
    if (object().Y() <= kWet) return Paddle(kFalling);
    rig_.rb.settings.gravityScale = kFalling;
    if (globalInput->leftDown) kAirPressSound.PlayUnlessTransitioning();
}

void DUC_PlayerController::Paddle(float gravityScale) {
    rig_.rb.settings.gravityScale = gravityScale;
    if (TakeFreshPress()) kMovementSound.PlayUnlessTransitioning();
}

void DUC_PlayerController::Jump() {
    // Stopping first keeps earlier speed from adding to the jump or eating into it.
    rig_.rb.Halt();
    rig_.rb.AddForce({0, kJumpForce});
    jumpActive = false;
    kJumpSound.PlayUnlessTransitioning();
}

void DUC_PlayerController::Clamp() {
    const float y = std::clamp(object().Y(), kBottom, kTop);
    // Without this return the body would be halted in every frame, not only at the limits.
    if (y == object().Y()) return;
    object().SetY(y);
    rig_.rb.Halt();
}

void DUC_PlayerController::ManegeBounds() {
    Clamp();
    if (object().X() < kPushedOut) ManageHit();
}

void DUC_PlayerController::OnCollisionStay(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) jumpActive = true;
}

// The faster it comes, the further the water flies.
void DUC_PlayerController::OnTriggerEnter(const Contact& contact) {
    const float speed = glm::length(rig_.rb.velocity);
    if (contact.other.tag == Tag::prop) {
        // A speed of 4 gives 3, which is heard; 2 gives 1.5, which stays silent; 12 would give 9
        // and is capped at 8.
        const float splashMaxSpeed = std::min(0.75f * speed, 8.0f);
        rig_.ps.settings.speed = {1, splashMaxSpeed};
        rig_.ps.Play();
        if (splashMaxSpeed > 2) kSplashSound.Play();
    } else if (contact.other.tag == Tag::wall) {
        const float churn = 0.4f * speed;
        rig_.ps2.settings.speed = {0.5f, churn > 4 ? 5 : std::max(churn, 2.0f)};
        rig_.ps2.Play();
    }
}

void DUC_PlayerController::ManageHit() {
    TakeHit([this] {
        screenShakeRemainingTime = 0.5f;
        kHitSound.Play();
        rig_.rb.Halt();
        rig_.coll.SetEnabled(false);
        ShowEffect(rig_.hitParticles, {rig_.hitParticles.X(), object().Y()});
    });
}

void DUC_PlayerController::ResetPlayer() {
    object().SetRotation(0);
    object().SetPosition(kStart);
    rig_.rb.Halt();
    hit = false;
    rig_.coll.SetEnabled(true);
}

}  // namespace zomilo
