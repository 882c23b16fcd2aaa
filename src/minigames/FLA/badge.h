#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// The bird can go on walking well beyond the right edge. While it is out there, this swells up and points to it.
class FLA_Badge final : public Component {
  public:
    explicit FLA_Badge(const PlayerController& bird) : bird_(bird) {}

  private:
    // Of the head, once only the beak is left in the field.
    static constexpr float kOutOfSight = 4.2f;
    static constexpr float kSwellTime = 0.1f;

    void LateUpdate() override {
        const bool shown = !bird_.hit && bird_.object().X() > kOutOfSight;
        const float size = MoveTowards(object().Scale().x, shown ? 1 : 0, Time::Delta() / kSwellTime);
        object().SetScale({size, size});
    }

    const PlayerController& bird_;
};

}  // namespace zomilo
