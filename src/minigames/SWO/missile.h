#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// What flies straight at the heart and can be cut on the way: an arrow, or a marble's container.
class SWO_Missile : public Component {
  public:
    struct Def {
        const Object& target;
        // Has the trigger "break".
        Animator& animator;
        SoundEffect hitSound;
    };

    explicit SWO_Missile(Def def) : rig_(def) {}

    // Units a second.
    float moveSpeed = 0;
    // It has been cut, and stands still.
    bool hit = false;

  protected:
    void Fly();
    void Cut();
    // It leaves once its last animation has played.
    void DisableSoon();
    virtual void Disable();

    Def rig_;

  private:
    // A call that is still pending must not take it away from its next flight.
    void OnDisable() override {
        CancelInvokes();
        hit = false;
    }
};

}  // namespace zomilo
