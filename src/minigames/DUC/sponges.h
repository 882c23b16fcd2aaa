#pragma once

#include "minigames/DUC/difficulty.h"

namespace zomilo {

// A sponge drifts to the left, and pushes the duck before it.
class DUC_SpongeController final : public Component {
  public:
    explicit DUC_SpongeController(SpriteRenderer& picture) : sr(picture) {}

    SpriteRenderer& sr;
};

// Sends the sponges and the marbles along six lanes.
class DUC_SpongeSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 10;

    struct Def {
        const DUC_Difficulty& difficulty;
        const PlayerController& player;
        Pool<DUC_SpongeController> sponges;
        std::vector<Sprite> spongeSprites;
    };

    explicit DUC_SpongeSpawner(Def def) : rig_(std::move(def)) {}

    // The next batch comes a whole period later.
    void DoReset();

  private:
    void Start() override { timer.timer = rig_.difficulty.frequency; }
    void Update() override;
    void CreateBatch();
    void CreateSponge(int lane) const;

    Def rig_;
    SpawnTimer timer;
    // Batches since the last marble.
    int noMarbleCombo = 0;
};

}  // namespace zomilo
