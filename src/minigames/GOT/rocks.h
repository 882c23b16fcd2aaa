#pragma once

#include "minigames/GOT/difficulty.h"

namespace zomilo {

// A rock falls, and bears one jump.
class GOT_RockController final : public Component {
  public:
    GOT_RockController(const GOT_Difficulty& difficulty, Animator& animator)
        : difficulty_(difficulty), animator_(animator) {}

    void Crumble() { animator_.SetTrigger("action"); }

  private:
    void Update() override;

    const GOT_Difficulty& difficulty_;
    Animator& animator_;
};

// Drops rocks in five columns, some with a marble above them.
class GOT_RockSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 12;

    struct Def {
        const GOT_Difficulty& difficulty;
        const PlayerController& player;
        Pool<GOT_RockController> rocks;
    };

    explicit GOT_RockSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas();
    void CreateInitialRocks();

  private:
    void Start() override;
    void Update() override;
    void CreateRockBatch();
    void CreateMarble(Vec2 pos) const;
    // Returns the height of its second rock.
    float CreateInitialRockBatch(float height);
    // Any column but those of the last two rocks and the barred ones.
    int DrawColumn(std::initializer_list<int> barred) const;

    Def rig_;
    SpawnTimer timer;
    // The columns of the last rock and the one before it.
    int lastX1 = 0;
    int lastX2 = 0;
    // Batches in a row without a marble.
    int noMarbleCombo = 0;
};

void CrumbleAllRocks(const Pool<GOT_RockController>& rocks);

}  // namespace zomilo
