#pragma once

#include "minigames/PLA/aim.h"
#include "minigames/PLA/difficulty.h"

namespace zomilo {

// Creeps out of the planet, and then flies ever faster.
class PLA_MissileController final : public Component {
  public:
    struct Def {
        const PLA_Difficulty& difficulty;
        const PlayerController& player;
        // It turns towards the moon.
        bool chase;
        // Lit once it has left the planet.
        Object& exhaust;
    };

    explicit PLA_MissileController(Def def) : rig_(def) {}

  private:
    void OnEnable() override;
    void FixedUpdate() override;
    void Move();
    void PlayLaunchSound();
    void PlayAppearSound();

    Def rig_;
    PLA_Aim aim_{.acceleration = 100, .maxInertia = 1};
    float speedModifier = 1;
    // The level's `missileSpeed` when it set out.
    float moveSpeed = 0;
    KeptSound aS;
    bool soundPlayed = false;
    bool soundPlayed2 = false;
};

// Starts missiles at the planet's centre, and sends marbles across from the left.
class PLA_Spawner final : public Component {
  public:
    static constexpr int missilePooledAmount = 20;
    static constexpr int missile2PooledAmount = 10;

    struct Def {
        const PLA_Difficulty& difficulty;
        const PlayerController& player;
        Pool<PLA_MissileController> missiles;
        Pool<PLA_MissileController> chasers;
    };

    explicit PLA_Spawner(Def def) : rig_(std::move(def)) {}

    void DoReset();

  private:
    void Start() override { timer = rig_.difficulty.missileFrequency; }
    void Update() override;
    void CreateMissileBatch();
    void CreateMarbleBatch() const;

    Def rig_;
    float timer = 0;
    float marbleTimer = 0;
    // Chasers in a row.
    int missile2Combo = 0;
};

}  // namespace zomilo
