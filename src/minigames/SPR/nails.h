#pragma once

#include "minigames/SPR/difficulty.h"

namespace zomilo {

// Rises by its body's velocity, so that it carries what it catches.
class SPR_NailController final : public Component {
  public:
    SPR_NailController(const SPR_Difficulty& difficulty, Body& body) : difficulty_(difficulty), rb(body) {}

  private:
    void Update() override;
    void OnCollisionEnter(const Contact&) override;

    const SPR_Difficulty& difficulty_;
    Body& rb;
};

class SPR_NailSpawner final : public Component {
  public:
    // Of each kind.
    static constexpr int pooledAmount = 6;

    using Nails = Pool<SPR_NailController>;

    // A left nail stands out from the left. The straight ones are left ones, and mirrored for the right.
    struct Def {
        const SPR_Difficulty& difficulty;
        Nails straightNails;
        Nails bentUpLeftNails;
        Nails bentDownLeftNails;
        Nails bentUpRightNails;
        Nails bentDownRightNails;
    };

    explicit SPR_NailSpawner(Def def) : rig_(std::move(def)) {}

    void SetDifficultyParas() { timer = {.frequency = rig_.difficulty.nailsFrequency}; }

  private:
    enum Side { left = -1, right = 1 };

    void Start() override { SetDifficultyParas(); }
    void Update() override;
    void SpawnNail() const;
    void SpawnSingle(bool straight) const;
    void SpawnPair(bool straight) const;
    bool PlaceStraight(Side side, float x) const;
    bool PlaceBent(Side side, bool up, float x) const;

    Def rig_;
    SpawnTimer timer;
};

}  // namespace zomilo
