#pragma once

#include "minigames/BWL/difficulty.h"

namespace zomilo {

// A pin rides up with the lane. Its animator topples it on the trigger "L" or "R".
using BWL_PinController = Drifter;

// Sets up pins and marbles at the foot of the lane.
class BWL_Spawner final : public Component {
  public:
    static constexpr int pinPooledAmount = 10;

    struct Def {
        const BWL_Difficulty& difficulty;
        const PlayerController& player;
        Pool<BWL_PinController> pins;
    };

    explicit BWL_Spawner(Def def) : rig_(std::move(def)) {}

    void DoReset();

  private:
    void Update() override;
    void CreateBatch();
    void CreatePins() const;
    void CreateMarbleBatch();
    bool PlacePin(Range x) const;
    void PlaceMarble(Range x) const;

    Def rig_;
    SpawnTimer timer;
    // Lone marbles since the last batch of pins only, and such batches in a row.
    int comboMarble = 0;
    int comboNoMarble = 0;
};

}  // namespace zomilo
