#pragma once

#include "minigames/PPR/difficulty.h"

namespace zomilo {

// A balloon drifts left, rises, and slips aside from a plane that it only passes close by.
class PPR_BalloonController final : public Component {
  public:
    static constexpr float kHeight = 1.1875f;

    struct Def {
        const PPR_Difficulty& difficulty;
        // Its colour is the balloon's.
        SpriteRenderer& sr;
        // What it slips aside from.
        Layers layerMask;
    };

    explicit PPR_BalloonController(Def def) : sr(def.sr), difficulty_(def.difficulty), layerMask(def.layerMask) {}

    SpriteRenderer& sr;

  private:
    void Update() override;
    void AvoidPlayer(float step);

    const PPR_Difficulty& difficulty_;
    Layers layerMask;
};

class PPR_BalloonSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 6;

    struct Def {
        const PPR_Difficulty& difficulty;
        const PlayerController& player;
        Pool<PPR_BalloonController> balloons;
    };

    explicit PPR_BalloonSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer = {.frequency = rig_.difficulty.balloon_frequency}; }

  private:
    void Start() override;
    void Update() override;
    void CreateBatch() const;
    void ActivateBalloon(Vec2 position) const;

    Def rig_;
    SpawnTimer timer;
};

}  // namespace zomilo
