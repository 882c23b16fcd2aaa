#pragma once

#include "minigames/BAT/difficulty.h"

namespace zomilo {

// Sends the dark side passages at the back of the cave, by turns below and above its middle.
class BAT_BgDarknessSquareSpawner final : public Component {
  public:
    static constexpr int squarePooledAmount = 4;

    BAT_BgDarknessSquareSpawner(const BAT_Difficulty& difficulty, Pool<Object> pool)
        : difficulty_(difficulty), squares(std::move(pool)) {}

    void SetDifficultyParas() { timer.frequency = difficulty_.bgSquaresFrequency; }

  private:
    void Start() override;
    void Update() override;
    void SpawnSquare(float x);

    const BAT_Difficulty& difficulty_;
    Pool<Object> squares;
    SpawnTimer timer;
    // The next one goes below.
    bool odd = true;
};

}  // namespace zomilo
