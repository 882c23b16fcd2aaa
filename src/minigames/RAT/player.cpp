/*
 * Moves the rat by hand in each frame: up with the platforms, down by gravity unless rays from its
 * feet find a floor, then sideways by the held keys. Leaving the shaft at the bottom or the top
 * counts as a hit, while leaving it at a side brings the rat in again opposite. Until the first
 * key is held there is no gravity, and the rat simply rises with its platform.
 */
#include "minigames/RAT/player.h"

namespace zomilo {
namespace {

constexpr float moveSpeed = 10;
constexpr float originalGravitySpeed = 10;
constexpr float skinWidth = 0.03125f;
// Above the middle of its platform.
constexpr float kStandingHeight = 0.53125f;

// Where the rays start, from the rat's middle.
using Feelers = std::array<Vec2, 2>;
// These start at the left and right edges of the rat's collider, so it stands as long as either
// edge is over a platform. On a platform they begin 0.03105 above its top, just within skinWidth,
// so the floor is found however short the frame.
constexpr Feelers kFeet{{{-0.40625f, -0.1877f}, {0.34375f, -0.1877f}}};
// The lower ray starts 0.03125 above the top of the platform underfoot, so that platform is not
// taken for a wall.
constexpr Feelers kLeftSide{{{-0.374f, 0.0625f}, {-0.374f, -0.1875f}}};
constexpr Feelers kRightSide{{{0.3125f, 0.0625f}, {0.3125f, -0.1875f}}};

constexpr Bounds kShaft{.bottom = -5, .top = 6};
constexpr float kWrapEdge = 4.6f;
constexpr float kHitParticlesY = 5;

const SoundEffect kMovementSound{Sound{"minigames/RAT/move"}, 0.8f};
const SoundEffect kLandSound{Sound{"minigames/RAT/land"}, 0.8f};
const SoundEffect kHitSound{Sound{"minigames/RAT/hit"}, 0.8f};

// The last wall that the rays meet within this frame's way at that speed.
std::optional<RayHit> FeelForWall(Vec2 rat, const Feelers& feelers, Vec2 direction, float speed) {
    std::optional<RayHit> wall;
    for (const Vec2 feeler : feelers) {
        for (const RayHit& found : RaycastAll(rat + feeler, direction, speed * Time::Delta() + skinWidth)) {
            // A platform also has a trigger along its top, which must not count as something
            // solid.
            if (found.object->tag == Tag::wall && !found.collider->Settings().trigger) wall = found;
        }
    }
    return wall;
}

}  // namespace

RAT_PlayerController::RAT_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.75f, .movementSound = kMovementSound, .hitSound = kHitSound}),
      rig_(def),
      legs_{.look = def.look, .frameTime = 0.2f, .soundGap = 0.1f, .animationFrame0 = true},
      gravitySpeed(originalGravitySpeed) {}

void RAT_PlayerController::Play() {
    ManageGravity();
    if (globalInput->gameInputActive && !hit) ManageInput();
    ManageBounds();
    // Its steps are heard behind the curtain too.
    if (legs_.Run(animate)) kMovementSound.Play(object().X());
    // Takes effect in the next frame. Since the rat is also lifted at the platforms' speed, its
    // net fall is 10 less half that speed: 8.75 units a second at 2.5, and 7 at 6.
    gravitySpeed = originalGravitySpeed + rig_.difficulty.speed * 0.5f;
}

void RAT_PlayerController::ManageGravity() {
    Object& rat = object();
    // The platforms have already risen in this frame, so the rat catches up before it feels for
    // the floor.
    rat.Move({0, rig_.difficulty.speed * Time::Delta()});
    if (!firstInput) return;

    const std::optional<RayHit> floor = FeelForWall(rat.Position(), kFeet, {0, -1}, gravitySpeed);
    // Standing is set from the platform's own height rather than summed up, so no error gathers
    // over the frames.
    rat.SetY(floor ? floor->object->Y() + kStandingHeight : rat.Y() - gravitySpeed * Time::Delta());
    if (floor && !previousWallHit) kLandSound.Play(rat.X());
    previousWallHit = floor.has_value();
    rig_.animator.SetBool("falling", !floor);
}

void RAT_PlayerController::ManageInput() {
    const bool held = globalInput->left || globalInput->right;
    if (held) {
        firstInput = true;
    } else {
        // After a pause the first step is heard at once.
        legs_.MakeSoundDue();
    }
    if (HeldDirection() == 0) {
        animate = false;
    } else {
        Walk(HeldDirection());
    }
}

void RAT_PlayerController::Walk(int direction) {
    const Vec2 way{direction, 0};
    const std::optional<RayHit> wall =
        FeelForWall(object().Position(), direction < 0 ? kLeftSide : kRightSide, way, moveSpeed);
    // Against a platform's side it only creeps closer.
    object().Move(way * ((wall ? wall->distance : moveSpeed) * Time::Delta()));
    // Against a wall animate keeps its value, so legs that were moving go on moving.
    if (!wall) animate = true;
    rig_.look.sr.flipX = direction > 0;
}

void RAT_PlayerController::ManageBounds() {
    Object& rat = object();
    if (kShaft.Outside(rat.Position())) {
        ManageCollision();
        // Carried out of the top, it must not fall back into view.
        if (rat.Y() > 0) firstInput = false;
    }
    rat.SetX(ReenterOpposite(rat.X(), kWrapEdge));
}

void RAT_PlayerController::ManageCollision() {
    TakeHit([this] {
        const Vec2 at = object().Position();
        // The effect appears at y -5 or 5, on the side where the rat left, and not at the rat
        // itself, which is already beyond.
        ShowEffect(at.y < 0 ? rig_.splash : rig_.knock, {at.x, std::copysign(kHitParticlesY, at.y)});
        rig_.col.SetEnabled(false);
        screenShakeRemainingTime = 0.3f;
        animate = false;
        PlayHitSound();
    });
}

void RAT_PlayerController::ResetPlayer() {
    // Its own rise is still to come in this frame; that of the new platforms is not.
    object().SetPosition({kStart.x, kStart.y - rig_.difficulty.speed * Time::Delta()});
    // Holds gravity back until a key is held again, so the rat rides up with the new pair.
    firstInput = false;
    rig_.col.SetEnabled(true);
    hit = false;
    rig_.look.sr.flipX = false;
    rig_.animator.Reset();
    rig_.splash.SetActive(false);
    rig_.knock.SetActive(false);
}

}  // namespace zomilo
