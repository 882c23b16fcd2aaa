/*
 * Keeps the bay moving with two timed spawners, for waves and for islets, and a trigger that makes
 * splashes. Each owns a pool, whose size limits what it can show at once. The spawners hold the
 * difficulty by reference, but their timers get a frequency just in SetDifficultyParas, which
 * Start calls once and which has to be called again when the difficulty changes.
 */
#pragma once

#include "minigames/CNN/difficulty.h"

namespace zomilo {

// Keeps the sea full of waves.
class CNN_WaveSpawner final : public Component {
  public:
    // Start places this many waves in one go, so a smaller pool would leave some out.
    static constexpr int pooledAmount = 20;

    CNN_WaveSpawner(const CNN_Difficulty& difficulty, Pool<Object> pool)
        : difficulty_(difficulty), waves(std::move(pool)) {}

    void SetDifficultyParas() { timer.frequency = difficulty_.wave_frequency; }

  private:
    void Start() override;
    void Update() override;
    void CreateWave(float x, int row) const;

    const CNN_Difficulty& difficulty_;
    Pool<Object> waves;
    SpawnTimer timer;
};

// Sends islets along the horizon. Each is scaled to its width.
class CNN_GroundMountSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 4;

    CNN_GroundMountSpawner(const CNN_Difficulty& difficulty, Pool<Object> pool)
        : difficulty_(difficulty), mounts(std::move(pool)) {}

    void SetDifficultyParas() { timer.frequency = difficulty_.mount_frequency; }

  private:
    void Start() override;
    void Update() override;
    void CreateMount(float x) const;

    const CNN_Difficulty& difficulty_;
    Pool<Object> mounts;
    SpawnTimer timer;
};

// On the sea's trigger: whatever falls in splashes.
class CNN_SeaSplashController final : public Component {
  public:
    static constexpr int pooledAmount = 3;

    explicit CNN_SeaSplashController(Pool<Object> pool) : splashParticles(std::move(pool)) {}

  private:
    void OnTriggerEnter(const Contact& contact) override;

    Pool<Object> splashParticles;
};

}  // namespace zomilo
