#pragma once

#include "minigames/SNK/cactuses.h"

namespace zomilo {

// The snake's head, which always crawls on and turns a quarter at each press, and the body that follows it.
class SNK_PlayerController final : public PlayerController {
  public:
    static constexpr size_t kSegments = 9;

    struct Def {
        const Minigame& game;
        const SNK_Difficulty& difficulty;
        SNK_Spawner& spawner;
        Collider& coll;
        // From the neck to the tail. They have the same parent as the head.
        std::array<Object*, kSegments> segments;
        // Of the head and of all the segments.
        std::vector<SkinLayer*> looks;
        Object& hitParticles;
        ParticleSystem& moveParticles;
    };

    explicit SNK_PlayerController(Def def);

    void DoReset();

  private:
    void Begin() override { DoReset(); }
    void Play() override;
    void OnTriggerEnter(const Contact& contact) override;
    // True if the head has turned.
    bool ManageInput();
    void ManegeBounds();
    void Move(Object& piece) const;
    void MovePart(size_t index, bool directionChanged) const;
    void Hit();

    Def rig_;
    // Seconds since the scene began.
    float initialTimer = 0;
};

}  // namespace zomilo
