#pragma once

#include "minigames/SQR/difficulty.h"

namespace zomilo {

// Hangs still on its branch until something knocks it off.
class SQR_PineconeController final : public Component {
  public:
    // Of whatever falls in this scene.
    static constexpr float kFallingGravity = 5;

    explicit SQR_PineconeController(Body& body) : rb(body) {}

    void Fall() { rb.settings.gravityScale = kFallingGravity; }

  private:
    void OnCollisionEnter(const Contact&) override { Fall(); }
    void OnDisable() override;

    Body& rb;
};

// A branch only drifts up.
using SQR_BranchController = Drifter;

class SQR_PineconeSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 6;

    struct Def {
        const SQR_Difficulty& difficulty;
        const PlayerController& player;
        // Each pinecone goes with the branch of its index.
        Pool<SQR_PineconeController> pinecones;
        Pool<SQR_BranchController> branches;
    };

    explicit SQR_PineconeSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer = {.frequency = rig_.difficulty.pinecone_frequency}; }

  private:
    void Start() override;
    void Update() override;
    void CreateBatch();
    void ActivateItem(Vec2 pos);

    Def rig_;
    SpawnTimer timer;
};

}  // namespace zomilo
