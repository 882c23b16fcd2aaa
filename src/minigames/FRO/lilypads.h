#pragma once

#include "minigames/FRO/difficulty.h"

namespace zomilo {

// A pad only drifts down.
using FRO_LilypadController = Drifter;

// Sends a pair of pads down the side lanes and one down the middle, in turn.
class FRO_LilypadSpawner final : public Component {
  public:
    static constexpr int pooledAmount = 12;
    static constexpr float kSideLane = 3.125f;
    static constexpr Vec2 kStartingPad{0, 3};

    FRO_LilypadSpawner(const FRO_Difficulty& difficulty, Pool<FRO_LilypadController> pool)
        : difficulty_(difficulty), lilypads(std::move(pool)) {}

    void SetDifficultyParas();
    // The starting pad, with a pair to follow at once.
    void Restart();
    void DeactivateAll() const { lilypads.DeactivateAll(); }
    // The lowest pad above the player on that side of it, if there is one.
    const Object* GetTargetLilypad(Vec2 player, bool left) const;

  private:
    void Start() override { lilypads.Place(kStartingPad); }
    void Update() override;
    void CreateBatch();
    void OfferMarble();

    const FRO_Difficulty& difficulty_;
    Pool<FRO_LilypadController> lilypads;
    SpawnTimer timer;
    // The next batch is the middle pad.
    bool odd = false;
    // The next change of the parameters brings a batch at once.
    bool fistBatch = true;
    // Pairs in a row without a marble.
    int noMarbleCombo = 0;
};

}  // namespace zomilo
