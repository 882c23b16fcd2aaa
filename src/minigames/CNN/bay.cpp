/*
 * Fills the bay with passing waves and islets from pools, and answers what falls into the sea with
 * a splash. Both spawners place a first set in Start, then send more in from the left as their
 * timers come due.
 */
#include "minigames/CNN/bay.h"

namespace zomilo {
namespace {

constexpr int kWaveRows = 13;
constexpr float kLowestRow = -3.85f;
constexpr float kRowSpacing = 0.2f;
// Waves above this are far away, and half the size.
constexpr float kFarWaves = -2;
// The lowest row passes in front of everything.
constexpr float kLowestRowDepth = -5;
constexpr float kWaveEntry = -5;

constexpr float kHorizon = -1.2f;
constexpr float kMountEntry = -7;

const SoundEffect kSplash{Sound{"minigames/CNN/splash"}, {0.75f, 1}};

}  // namespace

void CNN_WaveSpawner::Start() {
    SetDifficultyParas();
    timer.MakeDue();
    for (int wave = 0; wave < pooledAmount; ++wave) {
        const auto x = float(RandomInt(-4, 4));
        CreateWave(x, RandomInt(0, kWaveRows - 1));
    }
}

void CNN_WaveSpawner::Update() {
    if (timer.Counting()) CreateWave(kWaveEntry, RandomInt(0, kWaveRows));
}

void CNN_WaveSpawner::CreateWave(float x, int row) const {
    Object* wave = waves.Place({x, kLowestRow + kRowSpacing * float(row)});
    if (!wave) return;
    // A pooled wave may have served in another row before, so depth and scale are set anew each
    // time. Rows from 10 up, at y -1.85 and above, are half size.
    wave->SetZ(row == 0 ? kLowestRowDepth : wave->Parent()->Z());
    wave->SetScale(wave->Y() > kFarWaves ? 0.5f : 1);
}

void CNN_GroundMountSpawner::Start() {
    SetDifficultyParas();
    timer.MakeDue();
    CreateMount(-3);
    CreateMount(3);
}

void CNN_GroundMountSpawner::Update() {
    if (timer.Counting()) CreateMount(kMountEntry);
}

void CNN_GroundMountSpawner::CreateMount(float x) const {
    if (Object* mount = mounts.Place({x, kHorizon})) mount->SetScaleX(float(RandomInt(16, 32)));
}

void CNN_SeaSplashController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag != Tag::enemy && contact.other.tag != Tag::marble) return;
    // With no splash free in the pool, the sound is left out too.
    if (splashParticles.Place({contact.other.X(), object().Y()})) kSplash.Play(contact.other.X());
}

}  // namespace zomilo
