/*
 * Launches missiles from pools at the origin, the planet's centre, and marbles from the left. The
 * spawner only picks the kind and the heading; from then on a missile runs itself by its distance
 * from the centre, and ends by deactivating its own object, which OnEnable makes fit for the next
 * flight.
 */
#include "minigames/PLA/missiles.h"

namespace zomilo {
namespace {

// Units a second, before the factor.
constexpr float speed = 0.5f;
constexpr float kChaserGain = 0.8f;
// From the planet's centre: where the nose shows, where the engine is lit, and where it is gone.
constexpr float kAppearDistance = 0.7f;
constexpr float kLaunchDistance = 1.25f;
constexpr float kOutOfBounds = 6.5f;
constexpr int kMostChasersInARow = 2;

const SoundEffect kLaunchSound{Sound{"minigames/PLA/launch"}, 0.7f, {0.7f, 1.3f}};
const SoundEffect kAppearSound{Sound{"minigames/PLA/appear"}, 0.5f, {0.8f, 1.2f}};

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::right, .maxOut = 6, .shadowColor = kBlack, .z = -4};
constexpr float kMarbleEntry = -5;

// Most marbles graze the top or the bottom of the orbit.
float MarbleHeight() {
    constexpr float kOutermost = 3.6875f;
    constexpr Range kOuterBand{2.8f, kOutermost};
    // One draw picks the case: a tenth each for the top and bottom limits, a fifth each for the
    // upper and lower bands, and the remaining two fifths anywhere between. A draw of 0.35 gives a
    // height from 2.8 to 3.6875.
    const float drawn = Random(0, 1);
    if (drawn < 0.1f) return kOutermost;
    if (drawn < 0.2f) return -kOutermost;
    if (drawn < 0.4f) return Random(kOuterBand);
    if (drawn < 0.6f) return -Random(kOuterBand);
    return Random(-kOutermost, kOutermost);
}

}  // namespace

void PLA_MissileController::OnEnable() {
    aim_.inertia = 0;
    speedModifier = 1;
    // Copied at the start, so a level change in mid-flight does not alter missiles already out.
    moveSpeed = rig_.difficulty.missileSpeed;
    soundPlayed = soundPlayed2 = false;
    rig_.exhaust.SetActive(false);
}

void PLA_MissileController::FixedUpdate() {
    Move();
    if (glm::length(object().Position()) > kOutOfBounds) object().SetActive(false);
    object().Rotate(aim_.inertia);
    if (!Transitioning()) aS.Pan(object().X());
}

void PLA_MissileController::Move() {
    const float distance = glm::length(object().Position());
    if (distance > kLaunchDistance) {
        PlayLaunchSound();
        rig_.exhaust.SetActive(true);
        // Until the launch distance the factor is 1 and the missile creeps at 0.5 units a second,
        // reaching 1.25 after 2.5 seconds. With a missileSpeed of 5, a plain missile has a factor
        // of 6 one second later and flies at 3.
        speedModifier += Time::kStep * moveSpeed * (rig_.chase ? kChaserGain : 1);
        if (rig_.chase) aim_.Steer(object(), rig_.player.Position());
    } else if (distance > kAppearDistance) {
        PlayAppearSound();
    }
    object().Translate({0, Time::kStep * speed * speedModifier});
}

void PLA_MissileController::PlayLaunchSound() {
    if (!Transitioning() && !std::exchange(soundPlayed, true)) aS = kLaunchSound.Play(object().X());
}

void PLA_MissileController::PlayAppearSound() {
    if (!Transitioning() && !std::exchange(soundPlayed2, true)) kAppearSound.Play();
}

void PLA_Spawner::Update() {
    if (rig_.player.hit || Transitioning()) return;
    timer += Time::Delta();
    if (timer >= rig_.difficulty.missileFrequency) {
        CreateMissileBatch();
        timer = 0;
    }
    marbleTimer += Time::Delta();
    if (marbleTimer > rig_.difficulty.marbleFrequency) {
        CreateMarbleBatch();
        marbleTimer = 0;
    }
}

void PLA_Spawner::CreateMissileBatch() {
    const bool chaser = Random(0, 1) <= rig_.difficulty.missile2Chance && missile2Combo < kMostChasersInARow;
    // After two chasers the cap forces a plain missile, which sets the count back to 0.
    missile2Combo = chaser ? missile2Combo + 1 : 0;
    if (auto* missile = (chaser ? rig_.chasers : rig_.missiles).Place({}))
        missile->object().SetRotation(Random(0, 360));
}

void PLA_Spawner::CreateMarbleBatch() const {
    const float y = MarbleHeight();
    kMarble.Place({kMarbleEntry, y}, Random(1.1f, 1.5f) * rig_.difficulty.bgSpeed);
}

void PLA_Spawner::DoReset() {
    rig_.missiles.DeactivateAll();
    rig_.chasers.DeactivateAll();
    marbleTimer = -0.5f;
    // Half the wait is already over, so at a frequency of 3 the first missile comes after 1.5
    // seconds.
    timer = rig_.difficulty.missileFrequency / 2;
}

}  // namespace zomilo
