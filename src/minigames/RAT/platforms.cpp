/*
 * Raises platforms through the shaft and decides how each pair is laid out, which of the two are
 * fragile and which carry a marble. A pair comes from the pool first and gets its fragility
 * afterwards, while three running counts keep fragile pairs and marbles from bunching up. On a
 * fragile platform the rat's touch starts an animation, whose event later turns the rise into a
 * fall.
 */
#include "minigames/RAT/platforms.h"

namespace zomilo {
namespace {

constexpr float kWidth = RAT_PlatformController::kWidth;
constexpr float kFallingSpeed = 10;
constexpr Bounds kShaft{.bottom = -6, .top = 6};

constexpr float kInitialY = -2.53125f;
constexpr float kEntryY = -5.5f;
constexpr Range kFirstX{-2.75f, 1.4375f};
// A first platform left of this may have its partner mirrored at the right.
constexpr float kApartBelow = -1.5f;
constexpr float kApartChance = 0.7f;

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::up, .maxOut = 7.1f, .shadowSide = RelocateShadow::Direction::up_left};
constexpr Vec2 kMarbleOffset{0, 0.75f};
constexpr int kMostWithoutMarble = 7;

const SoundEffect kCrumbleSound{Sound{"minigames/RAT/crumble"}, 1, {0.8f, 1.2f}};

}  // namespace

// Coming back from the pool already calls this with the old value, and SpawnPlatform calls it
// again with the new one. The opposite trigger is therefore cleared, or both looks would be
// waiting at once.
void RAT_PlatformController::Fragile(bool on) {
    fragile = on;
    rig_.anim.ResetTrigger("crumble");
    rig_.anim.ResetTrigger(on ? "resetSolid" : "resetFragile");
    rig_.anim.SetTrigger(on ? "resetFragile" : "resetSolid");
    SetColliders(true);
    crumbling = falling = false;
}

void RAT_PlatformController::Update() {
    object().Move({0, (falling ? -kFallingSpeed : rig_.difficulty.speed) * Time::Delta()});
    if (kShaft.Outside(object().Position())) object().SetActive(false);
}

void RAT_PlatformController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag != Tag::player || !fragile) return;
    rig_.anim.SetTrigger("crumble");
    // Clearing fragile keeps a second touch from starting the crumbling again.
    fragile = false;
    crumbling = true;
    kCrumbleSound.Play(object().X());
}

void RAT_PlatformController::DisableCollider() {
    // An event that arrives after Fragile has renewed the platform is ignored.
    if (!crumbling) return;
    SetColliders(false);
    falling = true;
}

void RAT_PlatformController::SetColliders(bool enabled) const {
    for (Collider* collider : rig_.col) collider->SetEnabled(enabled);
}

void RAT_Spawner::InitialSpawn() {
    // The two meet at x 0. Their height puts a standing rat at -2.53125 + 0.53125 = -2, its
    // starting height.
    rig_.platforms.Place({-kWidth / 2, kInitialY});
    rig_.platforms.Place({kWidth / 2, kInitialY});
    fragileCombo = marbleCombo = noMarbleCombo = 0;
}

void RAT_Spawner::Update() {
    // The timer runs on during a hit or a transition, so a pair may come as soon as these end.
    if (timer > rig_.difficulty.frequency && !rig_.player.hit && !Transitioning()) SpawnPlatform();
    timer += Time::Delta();
}

void RAT_Spawner::SpawnPlatform() {
    timer = 0;
    const float x = Random(kFirstX);
    RAT_PlatformController* first = PlacePlatform(x);
    // Apart, -2 is paired with 2; side by side, 1.4375 is paired with 2.75, the mirror of the
    // leftmost place.
    const bool apart = Chance(kApartChance) && x < kApartBelow;
    RAT_PlatformController* second = PlacePlatform(apart ? -x : x + kWidth);
    // With one missing, the other keeps the fragility it came with and the count stays as it was.
    if (!first || !second) return;

    const Fragility fragility = DrawFragility(apart);
    first->Fragile(fragility.first);
    second->Fragile(fragility.second);
    fragileCombo = fragility.first || fragility.second ? fragileCombo + 1 : 0;
}

RAT_PlatformController* RAT_Spawner::PlacePlatform(float x) {
    RAT_PlatformController* platform = rig_.platforms.Place({x, kEntryY});
    if (platform) ManageSpawnMarble({x, kEntryY});
    return platform;
}

// Of two that are apart, one is always solid. Two side by side are solid after any pair that was not.
RAT_Spawner::Fragility RAT_Spawner::DrawFragility(bool apart) const {
    // Side by side, 0.4 to 0.75 makes both fragile, up to 0.875 the second only, and above that
    // the first only.
    const float draw = Random(0, 1);
    if (apart) return {.first = draw >= 0.33f && draw < 0.66f, .second = draw < 0.33f};
    if (draw < 0.4f || fragileCombo >= 1) return {};
    return {.first = draw < 0.75f || draw >= 0.875f, .second = draw < 0.875f};
}

void RAT_Spawner::ManageSpawnMarble(Vec2 platform) {
    // Two platforms in a row never both get a marble, and after seven without one the eighth is
    // certain to.
    if ((marbleCombo == 0 && Chance(0.5f)) || noMarbleCombo >= kMostWithoutMarble) {
        ++marbleCombo;
        noMarbleCombo = 0;
        // It rises at the platform's speed and so stays above it.
        kMarble.Place(platform + kMarbleOffset, rig_.difficulty.speed);
    } else {
        marbleCombo = 0;
        ++noMarbleCombo;
    }
}

}  // namespace zomilo
