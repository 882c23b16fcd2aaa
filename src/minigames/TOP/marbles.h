#pragma once

#include "minigames/TOP/difficulty.h"

namespace zomilo {

// A marble that keeps pace with the floor.
constexpr MarbleConstants TOP_Marble(float maxOut, float z) {
    return {.direction = MarbleController::Direction::right,
            .maxOut = maxOut,
            .shadowColor = Color::Grey(69),
            .shadowSide = RelocateShadow::Direction::up_right,
            .z = z};
}

// Carries marbles along with the floor that have no motion of their own.
class TOP_MarblesController final : public Component {
  public:
    explicit TOP_MarblesController(const TOP_Difficulty& difficulty) : difficulty_(difficulty) {}

    void AddMarble(Object& marble) { marbles.emplace_back(&marble); }

  private:
    void Update() override {
        std::erase_if(marbles, [](const Ref<Object>& marble) { return !marble || !marble->ActiveSelf(); });
        for (Object* marble : marbles) marble->Move({difficulty_.scroll * Time::Delta(), 0});
    }

    const TOP_Difficulty& difficulty_;
    std::vector<Ref<Object>> marbles;
};

}  // namespace zomilo
