#pragma once

#include "minigames/SQR/difficulty.h"

namespace zomilo {

// The branches of the two outer trunks and of the far one in the middle only drift up.
using SQR_BgBranchController = Drifter;
using SQR_BgBranch2Controller = Drifter;

class SQR_BgBranchSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 24;
    static constexpr int pooledAmount2 = 12;
    // The outer trunks stand this far to either side.
    static constexpr float kTrunkX = 3;

    struct Def {
        const SQR_Difficulty& difficulty;
        Pool<SQR_BgBranchController> branches;
        Pool<SQR_BgBranch2Controller> branches2;
    };

    explicit SQR_BgBranchSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer = {.frequency = rig_.difficulty.pinecone_frequency}; }

  private:
    void Start() override;
    void Update() override;
    void CreateInitialBatch() const;
    void CreateBatch() const;

    Def rig_;
    SpawnTimer timer;
};

}  // namespace zomilo
