#pragma once

#include "minigames/ZIP/difficulty.h"

namespace zomilo {

// Drops marbles from a point that wanders to and fro above the field.
class ZIP_MarbleSpawner final : public Component {
  public:
    explicit ZIP_MarbleSpawner(const ZIP_Difficulty& difficulty) : difficulty_(difficulty) {}

    void SetDifficultyParas() { marbleTimer.frequency = difficulty_.marble_frequency; }
    // Each marble has its own, a little above the forest's.
    float DrawSpeed() const { return difficulty_.scroll_speed * Random(1.1f, 1.3f); }

    SpawnTimer marbleTimer;

  private:
    void Start() override;
    void Update() override;
    void Wander();
    void CreateMarble(float x) const;

    const ZIP_Difficulty& difficulty_;
    float lastX = 0;
    bool spawningLeft = false;
};

}  // namespace zomilo
