#pragma once

#include "minigames/CRA/difficulty.h"

namespace zomilo {

// Rises, lifting the crab if it gets under it. A bubble bursts it into a marble or a shell.
class CRA_AlgaeController final : public Component {
  public:
    struct Def {
        const CRA_Difficulty& difficulty;
        Animator& anim;
        Collider& coll;
        Pool<Drifter> shells;
        Pool<Object> bursts;
    };

    explicit CRA_AlgaeController(Def def) : rig_(std::move(def)) {}

    void Initialize();
    void Deactivate() { object().SetActive(false); }

  private:
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;
    void Drop() const;

    Def rig_;
    bool hit = false;
};

// Kelp behind the play, which comes round again and again.
class CRA_BgAlgaeController final : public Component {
  public:
    explicit CRA_BgAlgaeController(const CRA_Difficulty& difficulty) : difficulty_(difficulty) {}

  private:
    void Start() override { Relocate(object().Y()); }
    void Update() override;
    void Relocate(float y);

    const CRA_Difficulty& difficulty_;
    float speedModifier = 1;
};

}  // namespace zomilo
