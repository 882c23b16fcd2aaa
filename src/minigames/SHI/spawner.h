#pragma once

#include "minigames/SHI/difficulty.h"

namespace zomilo {

// Water and islands only drift down.
using SHI_TileController = Drifter;

// Lays the sea, a grid of hexagons, two rows at a time above the field, and puts islands and marbles on its cells.
class SHI_Spawner final : public Component {
  public:
    static constexpr int waterPooledAmount = 63;
    static constexpr int islandsPooledAmount = 12;

    struct Def {
        const SHI_Difficulty& difficulty;
        Pool<SpriteRenderer> water;
        Pool<SHI_TileController> islands;
        Color originalWaterColor;
    };

    explicit SHI_Spawner(Def def) : rig_(std::move(def)) {}

    void DoReset();

  private:
    void Start() override;
    void LateUpdate() override;
    void CreateInitialBatch();
    void CreateBatch();
    void LayRows(float oddY);
    void SpawnIsland() const;
    void SpawnMarble() const;

    Def rig_;
    // A tile of the topmost row.
    const Object* objTR = nullptr;
    int marbleCooldownCounter = 5;
    int islandCooldownCounter = 5;
};

}  // namespace zomilo
