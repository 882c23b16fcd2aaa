#pragma once

#include "prize/look.h"
#include "shell/digit_row.h"

namespace zomilo {

// The show that opens a visit: the marbles brought along and the hearts kept whole pour into the counter.
class PCK_MarbleRefillController final : public Component {
  public:
    PCK_MarbleRefillController();

    void UpdateDigits();
    void UpdateCounter();
    // Hands over to the launchers, or to the dispenser when prizes are still owed.
    void End();
    void ActivateParticles() { particles.SetActive(true); }

    void PlayBounce();
    void PlayRefill();
    void PlayFusion();

    void Update() override;

  private:
    Animator::State Show();

    Object& particles;
    Object& plate_;
    Object& heart_;
    DigitRow& digits_;
    DigitRow& survival_digit;
    Animator& animator_;
    float timer = 0;
    bool activated = false;
};

}  // namespace zomilo
