#pragma once

#include "minigames/CBL/ball.h"
#include "minigames/CBL/field.h"

namespace zomilo {

// Sends balls and pennants down the field, in turns.
class CBL_FieldObjectsSpawner final : public Component {
  public:
    static constexpr int ballPooledAmount = 2;
    static constexpr int pennantPooledAmount = 10;

    struct Def {
        const CBL_Difficulty& difficulty;
        const PlayerController& player;
        Pool<CBL_BallController> balls;
        Pool<CBL_PennantController> pennants;
    };

    explicit CBL_FieldObjectsSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer.frequency = rig_.difficulty.objectFrequency; }

    // Where a pennant drawn at x stands, so that a ball sent at ballX can be driven back past it.
    static float EnsurePennantIsNotOnBallsWay(float x, float ballX);

  private:
    void Start() override { SetDifficultyParas(); }
    void Update() override;
    void SpawnObject();
    void SpawnBall();
    void SpawnPennants() const;
    void SpawnPattern() const;
    void PlacePennants(std::initializer_list<float> xs, float y) const;

    Def rig_;
    SpawnTimer timer;
    // The last turn was a ball's.
    bool odd = false;
    Vec2 lastBallPos{};
};

}  // namespace zomilo
