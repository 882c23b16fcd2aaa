#pragma once

#include "minigames/SKI/difficulty.h"

namespace zomilo {

// Crosses the field the way its bow points, loudest at the middle line.
class SKI_BoatController final : public Component {
  public:
    struct Def {
        const SKI_Difficulty& difficulty;
        // Units a second.
        float speed;
        // Of its engine.
        float vol;
    };

    explicit SKI_BoatController(Def def) : def_(def) {}

  private:
    void Update() override;
    void PlayMovementSound() const;

    Def def_;
    float soundTimer = 0;
};

// Sends boats and marbles along seven lanes, from the top and from the bottom in turn.
class SKI_Spawner final : public Component {
  public:
    struct Def {
        const SKI_Difficulty& difficulty;
        const PlayerController& player;
        Pool<Object> ships;
    };

    explicit SKI_Spawner(Def def) : rig_(std::move(def)) {}

    void DoReset();

  private:
    void Start() override;
    void Update() override;
    void CreateBatch();
    void CreateShip();
    Object* GetShip() const;
    void SpawnMarble();
    float SetPosX() const;
    bool IsTaken(float x) const;

    Def rig_;
    SpawnTimer timer;
    // The next boat or marble comes from the top.
    bool up = true;
    // No boat has come since the start or the last reset.
    bool firstShip = true;
    // It is a boat's turn.
    bool spawnShip = true;
};

}  // namespace zomilo
