#include "minigames/CBL/field.h"

namespace zomilo {
namespace {

constexpr float kPennantExit = -5;
// Its flag would still be in sight at the exit, so from this height on a pennant folds down to this part of its size.
constexpr float kFoldsBelow = -3.9f;
constexpr float kFolded = 0.55f;

constexpr float kStripExit = -7;

constexpr Vec2 kRayStart{-0.25f, -0.3f};
// Units a second, while it is lifted.
constexpr float kLiftSpeed = 2;

}  // namespace

void CBL_PennantController::Update() {
    object().Move({0, -rig_.difficulty.scrollSpeed * Time::Delta()});
    FollowHeight();
    if (object().Y() < kPennantExit) object().SetActive(false);
}

void CBL_PennantController::FollowHeight() const {
    const float y = object().Y();
    object().SetZ(CBL_DepthAt(y));
    for (Collider* collider : {&rig_.coll, &rig_.pole}) collider->SetEnabled(y <= kCBL_SolidBelow);
    rig_.figure.SetScaleY(Lerp(1.0f, kFolded, (y - kFoldsBelow) / (kPennantExit - kFoldsBelow)));
}

void CBL_GroundController::Update() {
    object().Move({0, -difficulty_.scrollSpeed * Time::Delta()});
    if (object().Y() >= kStripExit) return;
    object().SetPosition({0, object().Y() + kRound});
    strip_.color = {uint8_t(RandomInt(107, 146)), uint8_t(RandomInt(165, 190)), uint8_t(RandomInt(12, 40))};
}

void CBL_BallOcclussionManager::FixedUpdate() {
    looks_ = !looks_;
    if (looks_) ManagePennatOcclusion();
}

void CBL_BallOcclussionManager::ManagePennatOcclusion() const {
    const std::vector<RayHit> hits = RaycastAll(object().Position() + kRayStart, {1, 0}, kEndlessRay);
    if (std::ranges::any_of(hits, [](const RayHit& hit) { return hit.object->tag == Tag::enemy; })) {
        object().Translate({0, kLiftSpeed * Time::kStep});
    }
}

}  // namespace zomilo
