#pragma once

#include "minigames/ZIP/difficulty.h"

namespace zomilo {

// Brings a tree a little nearer as it drifts down, so that it covers those that came after it.
class ZIP_TreeController final : public Component {
  private:
    void OnEnable() override;
    void Update() override;
};

class ZIP_TreeSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 10;

    struct Def {
        const ZIP_Difficulty& difficulty;
        const PlayerController& player;
        Pool<ZIP_TreeController> trees;
    };

    explicit ZIP_TreeSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer = {.frequency = rig_.difficulty.tree_frequency}; }
    void CreateInitialBatch();

  private:
    void Start() override;
    void Update() override;
    void CreateBatch();
    void CreatePair();
    void CreateRowOfThree();
    // Returns the x at which it stands.
    float Plant(float x, Range height);

    Def rig_;
    SpawnTimer timer;
};

}  // namespace zomilo
