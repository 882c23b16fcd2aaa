#pragma once

#include "minigames/PPR/difficulty.h"

namespace zomilo {

// A cloud passes far behind the play, at a new pace each time.
class PPR_CloudController final : public Component {
  public:
    explicit PPR_CloudController(const PPR_Difficulty& difficulty) : difficulty_(difficulty) {}

  private:
    void OnEnable() override { speedModifier = Random(0.75f, 1.25f); }
    void Update() override;

    const PPR_Difficulty& difficulty_;
    // Its speed is divided by this.
    float speedModifier = 1;
};

class PPR_CloudSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 8;

    struct Def {
        const PPR_Difficulty& difficulty;
        const PlayerController& player;
        Pool<PPR_CloudController> clouds;
    };

    explicit PPR_CloudSpawner(Def def) : rig_(std::move(def)) {}

  private:
    void Start() override;
    void Update() override;
    // Only at the start: the clouds keep their period through a change of level.
    void SetDifficultyParas();
    void CreateInitialBatch() const;
    void CreateBatch() const;

    Def rig_;
    SpawnTimer timer;
};

}  // namespace zomilo
