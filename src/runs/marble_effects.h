#pragma once

#include <array>
#include <vector>

#include "engine/runtime.h"

namespace zomilo {

// The burst of a pickup. It plays when its object is activated, and then deactivates it.
class MarbleParticlesController final : public Component {
  public:
    MarbleParticlesController();

    // Seconds since it was taken.
    float timer = 0;

    void Update() override;
};

// The new total, floating up from where a marble was caught.
class MarbleNumbersController final : public Component {
  public:
    MarbleNumbersController();

    // Shows the count that the current mode keeps, unless it has more digits than there are places.
    void UpdateNumbers();

  private:
    Animator::State BuildFloat(Object& row, size_t digits) const;

    std::vector<Sprite> numberSprites;
    std::array<SpriteRenderer*, 3> numbers{};
    Animator& anim;
};

}  // namespace zomilo
