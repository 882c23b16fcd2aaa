#pragma once

#include "minigames/SWO/player.h"

namespace zomilo {

// What the sword guards. It collects the marbles, and an arrow that reaches it is the hit.
class SWO_HeartController final : public Component {
  public:
    struct Def {
        SWO_PlayerController& player;
        Collider& coll;
        Animator& animator;
        Object& particles;
    };

    explicit SWO_HeartController(Def def) : rig_(def) {}

    void Reset() { SetHit(false); }

  private:
    void OnTriggerEnter(const Contact& contact) override {
        if (contact.other.tag != Tag::enemy || hit) return;
        rig_.player.ManageHit(contact.otherCollider);
        SetHit(true);
    }

    void SetHit(bool struck) {
        hit = struck;
        rig_.particles.SetActive(hit);
        rig_.animator.SetBool("hit", hit);
        rig_.coll.SetEnabled(!hit);
    }

    Def rig_;
    bool hit = false;
};

}  // namespace zomilo
