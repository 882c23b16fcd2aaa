#pragma once

#include "prize/look.h"

namespace zomilo {

// The marbles that are left, on the apron.
class PCK_CounterController final : public Component {
  public:
    PCK_CounterController();

    // Red below ten; at most 999.
    void ShowNumber(int n);
    int Shown() const { return digits.Shown(); }
    // Flashes and chimes.
    void SignalCounter();
    void PlaySignal();

    void Awake() override;

  private:
    prize::Readout digits;
    Animator& counterSignaler;
};

inline Ref<PCK_CounterController> PCK_counterController;

// The local time, on the marquee.
class PCK_ClockController final : public Component {
  public:
    PCK_ClockController();

    void Update() override;

  private:
    prize::Readout hour_;
    prize::Readout minute_;
};

}  // namespace zomilo
