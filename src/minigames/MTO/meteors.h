#pragma once

#include "minigames/MTO/difficulty.h"
#include "minigames/MTO/minimeteors.h"

namespace zomilo {

// Takes a few hits, then bursts into a marble and three fragments.
class MTO_MeteorController final : public Component {
  public:
    struct Def {
        Body& rb;
        SpriteRenderer& sr;
        // Points away from where it flies.
        Object& tail;
        Pool<MTO_MinimeteorController> minimeteors;
        Pool<Object> explosions;
    };

    explicit MTO_MeteorController(Def def) : rig_(std::move(def)) {}

    void Launch(float force, int hitsToTake);

  private:
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;
    void Explode();
    void Shatter() const;

    Def rig_;
    // The force of its launch.
    float speed = 0;
    int life = 0;
    float colorTimer = 0;
};

class MTO_MeteorSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 8;
    static constexpr int meteorExplosionParticlesPooledAmount = 10;
    static constexpr int minimeteorsPooledAmount = 35;
    static constexpr int minimeteorExplosionParticlesPooledAmount = 20;

    struct Def {
        const MTO_Difficulty& difficulty;
        const PlayerController& player;
        Pool<MTO_MeteorController> meteors;
    };

    explicit MTO_MeteorSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer.frequency = rig_.difficulty.meteor_frequency; }

  private:
    void Start() override;
    void Update() override;
    void LaunchMeteor();

    Def rig_;
    SpawnTimer timer;
    // The next one comes from the left.
    bool odd = true;
};

}  // namespace zomilo
