#pragma once

#include "minigames/SNW/marbles.h"

namespace zomilo {

// A slalom course: gates that mark a marble, and waves of rocks, by turns. The scene holds it switched off.
class SNW_PennantSpawner final : public Component {
  public:
    // Of each side.
    static constexpr int pooledAmount = 12;

    struct Def {
        const SNW_Difficulty& difficulty;
        const PlayerController& player;
        const SNW_MarbleSpawner& marbleSpawner;
        SNW_RockCreator rockCreator;
        Pool<SNW_PennantController> leftPennants;
        Pool<SNW_PennantController> rightPennants;
    };

    explicit SNW_PennantSpawner(Def def) : rig_(std::move(def)) {}

  private:
    void Start() override { timer.frequency = rig_.difficulty.frequency; }
    void Update() override;
    void CreateOneSidedGate();
    void CreateFullGate();
    void CreateRock() const;
    void PlacePennant(const Pool<SNW_PennantController>& side, Vec2 position);

    Def rig_;
    SpawnTimer timer;
    // Rocks come next.
    bool odd = false;
    // The last pennant's, which the rocks take over.
    float depth = 0;
};

}  // namespace zomilo
