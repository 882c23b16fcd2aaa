#pragma once

#include "engine/runtime.h"

namespace zomilo {

// Keeps a shadow that is an object of its own on one side of its parent, however the parent turns.
class RelocateShadow final : public Component {
  public:
    enum class Direction { up_left, up_right, down_left, down_right, down };

    // In world units. Serves as the offset of a DropShadow too.
    static constexpr Vec2 Offset(Direction side) {
        switch (side) {
            case Direction::up_left: return {-kShadowOffset, kShadowOffset};
            case Direction::up_right: return {kShadowOffset, kShadowOffset};
            case Direction::down_left: return {-kShadowOffset, -kShadowOffset};
            case Direction::down_right: return {kShadowOffset, -kShadowOffset};
            case Direction::down: return {0, -kShadowOffset};
        }
        return {};
    }

    Direction direction = Direction::down_right;

    // What is activated during a frame is drawn before its first update.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override { object().SetPosition(object().Parent()->Position() + Offset(direction)); }
};

}  // namespace zomilo
