#pragma once

#include "minigames/SWO/difficulty.h"

namespace zomilo {

// A layer of scenery that goes by to the right, and steps back by the width at which its picture repeats.
class SWO_BGController final : public Component {
  public:
    static constexpr float kPeriod = 12;

    struct Def {
        const SWO_Difficulty& difficulty;
        // Its part of the level's bgSpeed.
        float pace;
        // Each round takes a height from these.
        Range heights = 0;
    };

    explicit SWO_BGController(Def def) : def_(def) {}

  private:
    void Update() override;

    Def def_;
    float height_ = 0;
};

// An arrow of the distant battle. It flies where it points.
class SWO_ArrowFarController final : public Component {
  public:
    float speed = 0;

  private:
    void Update() override;
};

class SWO_ArrowFarSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 10;

    struct Def {
        const SWO_Difficulty& difficulty;
        const PlayerController& player;
        Pool<SWO_ArrowFarController> arrows;
    };

    explicit SWO_ArrowFarSpawner(Def def) : rig_(std::move(def)) { timer.MakeDue(); }

  private:
    void Update() override;

    Def rig_;
    SpawnTimer timer{.frequency = 0.5f};
};

}  // namespace zomilo
