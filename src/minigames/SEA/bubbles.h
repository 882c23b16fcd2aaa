#pragma once

#include "minigames/SEA/difficulty.h"

namespace zomilo {

// Rises at a speed of its own, and carries whatever lands on it.
class SEA_BubbleController final : public Component {
  public:
    struct Def {
        const SEA_Difficulty& difficulty;
        Body& rb;
        Animator& animator;
    };

    explicit SEA_BubbleController(Def def) : rig_(def) {}

    void SetDifficultyParas() { speed = rig_.difficulty.DrawRisingSpeed(); }

  private:
    void Start() override { SetDifficultyParas(); }
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;

    Def rig_;
    float speed = 0;
};

class SEA_BubbleSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 20;

    struct Def {
        const SEA_Difficulty& difficulty;
        const PlayerController& player;
        Pool<SEA_BubbleController> bubbles;
    };

    explicit SEA_BubbleSpawner(Def def) : rig_(std::move(def)) {}

    // The next pair comes at once.
    void SetDifficultyParas();
    // The bubble that the seahorse starts on.
    void CreateInitialBatch();
    void DisableAll() const { rig_.bubbles.DeactivateAll(); }

  private:
    void Start() override;
    void Update() override;
    void CreateBatch();

    Def rig_;
    SpawnTimer timer;
    // Of the last bubble.
    Vec2 pos{};
};

}  // namespace zomilo
