#pragma once

#include "engine/runtime.h"

namespace zomilo {

class PCK_MarbleController;

// The hungry mouth on the board that swallows marbles, and moves on after every roll.
class PCK_HoleController final : public Component {
  public:
    PCK_HoleController();

    // The hole hides while its bool "change_out" is set, which it is at first.
    Animator& animator;
    // Marbles swallowed in this visit.
    int captures = 0;

    void BallIn(PCK_MarbleController& marble);
    void PlayMarbleIn();
    // Hides, to come back somewhere else; in the tutorial it stays.
    void ChangePosition();
    void CallPlaceHoleRandom();
    void StartStarParticles() { holeParticleStars.Play(); }
    void StopStarParticles() { holeParticleStars.Stop(); }

    void Awake() override;
    void Update() override;
    void OnTriggerStay(const Contact& contact) override;

  private:
    ParticleSystem& holeParticleStars;
    Object& body_;
    Animator& face_;
    // Where the last marble was seen inside the trigger, whichever marble that was.
    float previousCollisionY = -10;
};

inline Ref<PCK_HoleController> PCK_holeController;

}  // namespace zomilo
