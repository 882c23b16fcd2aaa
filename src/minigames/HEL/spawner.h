#pragma once

#include "minigames/HEL/difficulty.h"

namespace zomilo {

// Balls and crane arms only drift to the left.
using HEL_BallController = Drifter;
using HEL_CraneArmController = Drifter;

// Sends batches of one to three balls, each with a marble that is clear of them, and crane arms with every other one.
class HEL_Spawner final : public Component {
  public:
    static constexpr int ballPooledAmount = 30;
    static constexpr int craneArmsPooledAmount = 10;

    struct Def {
        const HEL_Difficulty& difficulty;
        Pool<HEL_BallController> balls;
        Pool<HEL_CraneArmController> craneArms;
    };

    explicit HEL_Spawner(Def def) : rig_(std::move(def)) {}

    // One that stands higher than those of the batches.
    void AddCraneArm() const { rig_.craneArms.Place({4, -3.6875f}); }

  private:
    void Start() override;
    void Update() override;
    void CreateBatch();
    void PlaceCraneArms() const;
    void PlaceOneBall() const;
    void PlaceTwoBalls() const;
    void PlaceThreeBalls() const;
    void PlaceMarbleClearOf(std::span<const float> ballYs) const;
    void PlaceMarble(float y) const;

    Def rig_;
    float timer = 0;
    bool addCraneArm = true;
};

}  // namespace zomilo
