#pragma once

#include <array>

#include "engine/runtime.h"

namespace zomilo {

// The two tubes beside the reels. Captures fill them; once they are full, every capture asks for a roll.
class PCK_SlotsProgressController final : public Component {
  public:
    PCK_SlotsProgressController();

    // By a roll that the reels have stopped on, or a jackpot. The bar is emptied when its end is shown.
    bool spent = false;

    void AddProgress(bool golden);
    void ResetProgress();
    // Takes the height to move to from the stored progress.
    void UpdateSlotsProgressAdjusted();
    void Initialize();
    void UpdateProgress();

    void PlayProgressUp();
    void PlayReached();

    void Awake() override;
    void Start() override { Initialize(); }
    void Update() override { UpdateProgress(); }
    // A visit left before the machine has shown a roll's end leaves the bar that the roll used up empty.
    void OnDestroy() override;

  private:
    Color NextColor();

    std::array<SpriteRenderer*, 2> halves_;
    // The height shown, its speed, and the height that it moves to.
    float currentProgress = 0;
    float progressTimer = 0;
    float slotsProgressAdjusted = 0;
    // Runs back and forth between 0 and 1.
    float higherColorChangeTimer = 0;
    bool higherColorChangeTimerRising = true;
    bool reachPlayed = false;
};

inline Ref<PCK_SlotsProgressController> PCK_slotsProgressController;

}  // namespace zomilo
