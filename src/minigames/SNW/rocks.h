#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Sorts a rock or a pennant as it is placed: the lower of two stands in front.
class SNW_PennantController final : public Component {
  private:
    void OnEnable() override;
};

// The rocks of the slope, which both spawners draw on. A copy hands out the same rocks.
class SNW_RockCreator {
  public:
    static constexpr int pooledAmount = 20;

    explicit SNW_RockCreator(Pool<SNW_PennantController> pool) : rocks(std::move(pool)) {}

    // Does nothing while all are in use.
    void Place(Vec2 position, float z) const;
    // The part of a wave that lies out of sight, until the rider steers towards it.
    void PlaceSideRocks(float z) const;
    void MoveSideways(float distance) const;

  private:
    SNW_PennantController* GetRock() const { return rocks.FirstFree(); }

    Pool<SNW_PennantController> rocks;
};

// That far to the left or to the right, by the toss of a coin.
inline float SNW_OnEitherSide(float x) { return Chance(0.5f) ? -x : x; }

}  // namespace zomilo
