#pragma once

#include "minigames/SWO/containers.h"
#include "minigames/SWO/difficulty.h"

namespace zomilo {

class SWO_ArrowController final : public SWO_Missile {
  public:
    using SWO_Missile::SWO_Missile;

  private:
    void FixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;
};

// Sends the arrows and the containers, each batch from a sector next to that of the last.
class SWO_ArrowSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 10;

    struct Def {
        const SWO_Difficulty& difficulty;
        const PlayerController& player;
        const SWO_MarbleSpawner& marbleSpawner;
        Pool<SWO_ArrowController> arrows;
    };

    explicit SWO_ArrowSpawner(Def def) : rig_(std::move(def)) {}

    // The next batch comes half a period later.
    void SetDifficultyParas();
    void DisableAll() const { rig_.arrows.DeactivateAll(); }

  private:
    enum Sector { left, topLeft, topRight, right };

    static Vec2 DrawPlace(Sector sector, Range sideHeights);

    void Start() override { SetDifficultyParas(); }
    void Update() override;
    void CreateBatch();
    Sector NextSector() const;
    void CreateMarbleCompanion() const;
    void CreateArrow(Sector sector) const;
    void CreateContainer(Sector sector) const;
    float SpeedFrom(Sector sector) const;

    Def rig_;
    SpawnTimer timer;
    float arrowSpeed = 0;
    Sector lastArrow = left;
    // Lone arrows since the last container.
    int arrowCombo = 0;
    // The next batch is a lone arrow for certain.
    bool doubleItem = false;
};

}  // namespace zomilo
