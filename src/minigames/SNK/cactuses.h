#pragma once

#include "minigames/SNK/difficulty.h"

namespace zomilo {

// A cactus only moves down with the sand.
using SNK_CactusController = Drifter;

// Sends rows of three items: cactuses of two sizes, marbles and gaps.
class SNK_Spawner final : public Component {
  public:
    static constexpr int cactusPooledAmount = 20;
    static constexpr int cactus2PooledAmount = 10;

    struct Def {
        const SNK_Difficulty& difficulty;
        Pool<SNK_CactusController> cactuses;
        Pool<SNK_CactusController> bigCactuses;
    };

    explicit SNK_Spawner(Def def) : rig_(std::move(def)) {}

    // Gives a snake that leaves at the top something to have run into.
    void CreateFaceCactus(Vec2 head) const;
    void DoReset();

  private:
    void Start() override;
    void Update() override;
    void CreateBatch();
    void CallItemCreation(float x);
    void CountCactus();
    void CountGap();
    void CreateMarble(float x) const;

    Def rig_;
    SpawnTimer timer;
    // How many of each have come in a row. A reset leaves them as they are.
    int comboCactus = 0;
    int comboMarble = 0;
    int comboNothing = 0;
    int comboNoMarble = 0;
};

}  // namespace zomilo
