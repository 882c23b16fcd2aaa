#pragma once

#include "minigames/FLA/difficulty.h"

namespace zomilo {

// A shell only drifts to the right.
using FLA_ShellController = Drifter;

// Lays shells and marbles on the sand, one at a time and never more than three of either in a row.
class FLA_ShellSpawner final : public Component {
  public:
    // Of each kind.
    static constexpr int pooledAmount = 3;

    struct Def {
        const FLA_Difficulty& difficulty;
        const PlayerController& player;
        Pool<FLA_ShellController> shells1;
        Pool<FLA_ShellController> shells2;
        Pool<FLA_ShellController> shells3;
    };

    explicit FLA_ShellSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer = {.frequency = rig_.difficulty.frequency}; }

    // Shells in a row, and marbles in a row.
    int noMarbleCombo = 0;
    int marbleCombo = 0;

  private:
    void Start() override { SetDifficultyParas(); }
    void Update() override;
    void CreateBatch();
    void SpawnShell();
    void SpawnMarble();
    float DrawPlace(float clearance);
    void ActivateItem(Vec2 pos);

    Def rig_;
    SpawnTimer timer;
    const Object* lastShellTR = nullptr;
};

}  // namespace zomilo
