#pragma once

#include "engine/runtime.h"
#include "runs/marble_effects.h"

namespace zomilo {

// One marble on the board.
class PCK_MarbleController final : public Component {
  public:
    PCK_MarbleController();

    Body& rb;
    SpriteRenderer& renderer;
    bool golden = false;

    // Back to the pool.
    void Disable();
    // A random kick upwards, for a marble that has come to rest or stayed too long.
    void Jump();
    void ManageCollision(const Contact& collision);

    void PlayPinHit();
    void PlayOut();
    void PlayMarbleHit();

    void FixedUpdate() override;
    void OnCollisionEnter(const Contact& contact) override { ManageCollision(contact); }

  private:
    void Leave();
    void WatchForRest();

    // Seconds without moving, and seconds in play.
    float timer = 0;
    float timer2 = 0;
    Vec2 pos{};
    const Object* lastCollision = nullptr;
};

// The machine's own marbles and capture bursts, in the board's frame.
class PCK_MarbleCreator final : public Component {
  public:
    PCK_MarbleCreator();

    // Dressed but still inactive; none while all are in play.
    PCK_MarbleController* GetMarble(bool golden);
    bool AreThereMarblesLeft() const { return marbles.FirstFree(); }
    // For the caller to place and activate; none while all are in use.
    MarbleParticlesController* GetMarbleParticles();

    void Awake() override;

  private:
    Pool<PCK_MarbleController> marbles;
    Pool<MarbleParticlesController> marbleParticles;
};

inline Ref<PCK_MarbleCreator> PCK_marbleCreator;

// A net around the cabinet: the player gets back a marble that has escaped.
class PCK_LostBallColliderController final : public Component {
  public:
    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace zomilo
