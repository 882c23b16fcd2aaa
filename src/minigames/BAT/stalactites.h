#pragma once

#include "minigames/BAT/difficulty.h"

namespace zomilo {

// Sends marbles and obstacles in turns, and lines the cave with stalactites, near and far.
class BAT_StalactitesSpawner final : public Component {
  public:
    static constexpr int stalactitePooledAmount = 30;
    static constexpr int BgStalactitePooledAmount = 10;

    struct Def {
        const BAT_Difficulty& difficulty;
        // The obstacles, and the small ones along the edges, which hurt as well.
        Pool<Object> stalactites;
        Pool<Object> BgStalactites;
    };

    explicit BAT_StalactitesSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas();
    // Fills an empty cave.
    void SpawnInitialScenery() const;

    SpawnTimer timer;

  private:
    void Start() override;
    void Update() override;
    void SpawnMarble() const;
    void SpawnStalactite();
    void SpawnBgStalactite() const;
    void SpawnMiniStalactites(Range xs) const;

    Def rig_;
    SpawnTimer timerBg;
    // The next turn is a marble's.
    bool odd = true;
    // No single obstacle has come yet, and until then no pair does.
    bool firstStalactite = true;
};

}  // namespace zomilo
