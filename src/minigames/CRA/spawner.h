#pragma once

#include "minigames/CRA/algae.h"

namespace zomilo {

// Shells and corals only rise, and stop bubbles.
using CRA_ShellController = Drifter;
using CRA_CoralController = Drifter;

// Sends up algae, left and right in turn, and now and then a coral.
class CRA_ObjectSpawner final : public Component {
  public:
    // Algae, shells and corals.
    static constexpr int pooledAmount = 20;
    static constexpr int pooledAmount2 = 8;
    static constexpr int pooledAmount3 = 8;

    struct Def {
        const CRA_Difficulty& difficulty;
        const PlayerController& player;
        Pool<CRA_AlgaeController> algae;
        Pool<CRA_CoralController> corals;
    };

    explicit CRA_ObjectSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas();
    void DoReset();

  private:
    void Start() override;
    void Update() override;
    void CreateCoral();
    void CreateBatchAlgae();

    Def rig_;
    SpawnTimer timer;
    SpawnTimer coralTimer;
    // The next alga goes to the left.
    bool odd = false;
    float lastLeftX_ = 0;
    // No alga is placed in this band of x.
    Range lastCoralArea;
};

}  // namespace zomilo
