#pragma once

#include "engine/runtime.h"

namespace zomilo {

// Sends whatever lands on it back up at one speed, so that no bounce is higher or lower than the last.
class BAL_Ground final : public Component {
  public:
    explicit BAL_Ground(float reboundSpeed) : reboundSpeed_(reboundSpeed) {}

  private:
    void OnCollisionStay(const Contact& contact) override {
        if (Body* body = contact.other.Find<Body>()) body->velocity.y = reboundSpeed_;
    }

    float reboundSpeed_;
};

}  // namespace zomilo
