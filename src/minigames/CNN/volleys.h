#pragma once

#include "minigames/CNN/difficulty.h"

namespace zomilo {

// On the galleon. Each volley is a marble and three cannonballs, one from each cannon: they rise out of sight, regroup
// and come down on the boat. The cannonballs that the level does not call for fly along inactive.
class CNN_BallSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 3;
    static constexpr int kCannons = 4;
    static constexpr std::array<float, kCannons> cannonsPosX{-1.5f, -0.5f, 0.5f, 1.5f};
    // From the galleon's pivot.
    static constexpr float kCannonsY = -2;

    struct Def {
        const CNN_Difficulty& difficulty;
        const Reset& reset;
        Pool<Object> cannonballs;
        // One for each cannon.
        Pool<Object> cannonParticles;
    };

    explicit CNN_BallSpawner(Def def) : rig_(std::move(def)) {}

    // The next volley is as the first of the scene.
    void StartOver() { firstBall = newBatch = true; }

  private:
    struct Shot {
        // None before the first volley.
        Ref<Object> object;
        float speedModifier = 1;
    };

    void Update() override;
    void Fire();
    void LoadMarble(size_t cannon);
    void LoadCannonballs();
    Vec2 Muzzle(size_t cannon) const;
    void MoveShots() const;
    bool IsOut() const;
    void Regroup();
    void EndVolley();

    Def rig_;
    // By cannon.
    std::array<Shot, kCannons> balls;
    float timer = 0;
    bool newBatch = true;
    bool ascending = false;
    bool firstBall = true;
};

}  // namespace zomilo
