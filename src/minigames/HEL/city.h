#pragma once

#include "minigames/HEL/difficulty.h"

namespace zomilo {

// A tower that passes behind the play and comes round again at another height.
using HEL_BuildingController = Wanderer;
// `r` is the stretch of x on which it stands when the scene starts.
HEL_BuildingController::Def HEL_Building(const HEL_Difficulty& difficulty, Range r);

// A cloud does the same, at a pace of its own.
class HEL_CloudController final : public Component {
  public:
    explicit HEL_CloudController(const HEL_Difficulty& difficulty) : difficulty_(difficulty) {}

  private:
    void Start() override;
    void Update() override;

    const HEL_Difficulty& difficulty_;
    float velMultiplier = 1;
};

}  // namespace zomilo
