#pragma once

#include "minigames/FTL/difficulty.h"

namespace zomilo {

// A window only drifts to the left.
using FTL_WindowController = Drifter;

// Sends columns of four windows: two burn, and each of the others may have a marble in front of it.
class FTL_WindowSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 36;

    struct Def {
        const FTL_Difficulty& difficulty;
        const PlayerController& player;
        Pool<FTL_WindowController> windows;
        Pool<FTL_WindowController> fireWindows;
    };

    explicit FTL_WindowSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer.frequency = rig_.difficulty.frequency; }

    // The next column stands high, and so passes over a climber at the foot of the ladder.
    bool firstBatch = true;

  private:
    void Start() override;
    void Update() override;
    void CreateBatch();
    void CreateMarble(Vec2 pos);

    Def rig_;
    SpawnTimer timer;
    // There has been a marble in this visit.
    bool firstMarble = false;
};

}  // namespace zomilo
