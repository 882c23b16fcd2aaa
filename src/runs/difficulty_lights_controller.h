#pragma once

#include <vector>

#include "engine/runtime.h"
#include "runs/level_change.h"

namespace zomilo {

// A row of four lamps, 1.75 units wide, that shows the level of the normal run in whatever scene it is added to.
class DifficultyLightsController final : public Component {
  public:
    explicit DifficultyLightsController(int order = 0);

    int level = 0;
    // The change shown last.
    LevelChange change;

    void Update() override;

  private:
    Animator::State BuildSwitching(const std::vector<Object*>& lamps, LevelChange switching);
    void ShowLights() { change.ShowOn(animator); }
    void PlaySound() const;
    void ResetAnimatorParas() { LevelChange{}.ShowOn(animator); }

    Animator& animator;
};

}  // namespace zomilo
