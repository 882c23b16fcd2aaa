#pragma once

#include "minigames/MNK/difficulty.h"

namespace zomilo {

// Carries the whole jungle to the right, with the monkey and the marbles.
class MNK_ScrollController final : public Component {
  public:
    struct Def {
        const MNK_Difficulty& difficulty;
        const PlayerController& player;
        std::vector<Pool<Object>> rows;
        // They are further away, and slower.
        Pool<Object> lights;
    };

    explicit MNK_ScrollController(Def def) : rig_(std::move(def)) {}

  private:
    void Update() override;

    Def rig_;
};

}  // namespace zomilo
