#pragma once

#include "engine/runtime.h"
#include "runs/level_change.h"

namespace zomilo {

// The dial that pops up over the play field when the level of the current run changes.
class DifficultyGaugeController final : public Component {
  public:
    DifficultyGaugeController();

    // Takes the current level without showing it.
    void ResetLevel();
    // For a second.
    void ForceHideGuage();
    bool Showing() const;

    int level = 0;
    // The change shown last, and the pitch of its sound.
    LevelChange change;
    float pitch = 1;

    void Awake() override;
    void Update() override;

  private:
    Animator::State BuildSwing(Object& dial, Object& needle, LevelChange swing);
    void ShowGauge();
    void Reactivate() { object().SetActive(true); }
    void PlaySound();
    void ResetAnimatorParas();

    Animator& animator;
};

inline Ref<DifficultyGaugeController> difficultyGaugeController;

}  // namespace zomilo
