#pragma once

#include "minigames/BEE/difficulty.h"

namespace zomilo {

// Flowers only drift down.
using BEE_FlowerController = Drifter;
using BEE_BgFlowerController = Drifter;

// Snaps shut on whatever touches it. It is open again whenever it is activated.
class BEE_PlantController final : public Component {
  public:
    explicit BEE_PlantController(Animator& jaws) : jaws_(jaws) {}

  private:
    void OnTriggerEnter(const Contact&) override { jaws_.Play("closed"); }

    Animator& jaws_;
};

// Lays the meadow row by row, like a honeycomb.
class BEE_Spawner final : public Component {
  public:
    static constexpr int flowersPooledAmount = 66;
    static constexpr int plantsPooledAmount = 20;
    static constexpr int bgFlowersPooledAmount = 40;
    // The depth of flowers and plants.
    static constexpr float z = -1;

    struct Def {
        const BEE_Difficulty& difficulty;
        Pool<BEE_FlowerController> flowers;
        Pool<BEE_PlantController> plants;
        Pool<BEE_BgFlowerController> bgFlowers;
        Color shadowColor;
    };

    explicit BEE_Spawner(Def def) : rig_(std::move(def)) {}

    void DoReset();

  private:
    void Start() override { CreateInitialBatch(); }
    void LateUpdate() override;
    void CreateInitialBatch();
    void CreateInitialRows(float lowest, float below, int cells);
    void CreateBatch();
    void OfferMarble(Vec2 pos);
    void FillCell(Vec2 pos, bool plant);
    void CreateBgFlowers(float y) const;

    Def rig_;
    // The right end of the newest row.
    const Object* lastObj = nullptr;
    // Flowers since the last plant, plants in a row, and flowers since the last marble.
    int flowerCombo = 0;
    int plantCombo = 0;
    int noMarbleCombo = 0;
};

}  // namespace zomilo
