/*
 * A timed spawner places rocks from a pool, and a rock falls until it is well below the field and
 * then switches itself off.
 */
#pragma once

#include "minigames/WGN/difficulty.h"

namespace zomilo {

// Falls through the field, and stays in play below it until its dust has settled.
class WGN_RockController final : public Component {
  public:
    explicit WGN_RockController(const WGN_Difficulty& difficulty) : difficulty_(difficulty) {}

    void DoReset();

  private:
    void Update() override;

    // Read in each frame, so falling rocks take a new level's speed at once.
    const WGN_Difficulty& difficulty_;
    bool soundPlayed = false;
    // Seconds spent below the field; DoReset clears it for the next use.
    float timer = 0;
};

class WGN_RockSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 10;

    struct Def {
        const WGN_Difficulty& difficulty;
        const PlayerController& player;
        Pool<WGN_RockController> rocks;
    };

    explicit WGN_RockSpawner(Def def) : rig_(std::move(def)) {}

    // The timer keeps its own copy, so this must be called again when the level changes.
    void SetDifficultyParas() { timer.frequency = rig_.difficulty.rockFrequency; }
    void ResetRocks() const;

  private:
    void Start() override;
    void Update() override;
    void CreateRock(int count) const;
    float PlaceRock(Range across) const;

    Def rig_;
    SpawnTimer timer;
};

}  // namespace zomilo
