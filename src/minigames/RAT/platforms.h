#pragma once

#include "minigames/RAT/difficulty.h"

namespace zomilo {

// Rises. A fragile one crumbles when the rat touches it, and then falls.
class RAT_PlatformController final : public Component {
  public:
    static constexpr float kWidth = 1.3125f;

    struct Def {
        const RAT_Difficulty& difficulty;
        // The solid one and the trigger.
        std::array<Collider*, 2> col;
        Animator& anim;
    };

    explicit RAT_PlatformController(Def def) : rig_(def) {}

    void Fragile(bool on);
    // The event of the crumble animation.
    void DisableCollider();

  private:
    // It comes back from the pool as fragile as it was, and must look it.
    void OnEnable() override { Fragile(fragile); }
    void Update() override;
    void OnTriggerEnter(const Contact& contact) override;
    void SetColliders(bool enabled) const;

    Def rig_;
    bool fragile = false;
    bool crumbling = false;
    bool falling = false;
};

// Sends up platforms in pairs, side by side or apart, some with a marble on them.
class RAT_Spawner final : public Component {
  public:
    static constexpr int platformPooledAmount = 14;

    struct Def {
        const RAT_Difficulty& difficulty;
        const PlayerController& player;
        Pool<RAT_PlatformController> platforms;
    };

    explicit RAT_Spawner(Def def) : rig_(std::move(def)) {}

    // The pair on which the rat starts.
    void InitialSpawn();

  private:
    struct Fragility {
        bool first = false;
        bool second = false;
    };

    void Start() override { InitialSpawn(); }
    void Update() override;
    void SpawnPlatform();
    RAT_PlatformController* PlacePlatform(float x);
    Fragility DrawFragility(bool apart) const;
    void ManageSpawnMarble(Vec2 platform);

    Def rig_;
    // The first pair is due at once.
    float timer = 10;
    // Pairs in a row with a fragile platform; platforms in a row with a marble, and without.
    int fragileCombo = 0;
    int marbleCombo = 0;
    int noMarbleCombo = 0;
};

}  // namespace zomilo
