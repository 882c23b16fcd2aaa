#pragma once

#include "engine/runtime.h"

namespace zomilo {

// One of the two launchers: its charge, and the pump, barrel and power indicator that show it.
struct Launcher {
    static constexpr float kFullCharge = 3;

    // `side` is -1 on the left and 1 on the right.
    Launcher(Object& board, float side);

    // Units a second along either axis, for a charge.
    static float Speed(float charge);
    // Forgets the charge.
    void Clear();
    void ShowCharge();

    const float side;
    // The charge, 0 to kFullCharge.
    float velocity = 0;
    bool charging = false;
    // Held for too long: it fires by itself.
    bool shoot = false;
    int lastFramesAtMaxPower = 0;
    // The marbles of its burst that are taken and not fired yet, and the physics steps until the next one.
    int burstLeft = 0;
    int stepsToNextShot = 0;
    // Seconds until it may charge again, and until its sounds may repeat.
    float cooldown = 0;
    float audioChargeCooldown = 0;
    float audioEmptyCooldown = 0;

    Object& shootPoint;
    SpriteRenderer& power;
    Object& pump;
    Animator& barrel;
};

// Holding a direction charges that launcher, and letting go fires a burst. Its object is the board's frame.
class PCK_InputController final : public Component {
  public:
    PCK_InputController();

    bool inputActive = false;
    // Marbles not yet committed to a burst, and marbles not yet launched.
    int marblesRemaining = 0;
    int visualMarblesRemaining = 0;
    Launcher left;
    Launcher right;

    void ManageInput();
    void RaiseVelocity(Launcher& launcher);
    // Commits a burst of up to three marbles.
    void ManageShoot(Launcher& launcher);
    void ShootMarble(Launcher& launcher);
    // A shot a ninth weaker than the one before.
    void ShootFollowingMarble(Launcher& launcher);
    void CancelShoots();
    void MovePowerIndicators();
    // Shows the marbles not yet launched and makes them the stock.
    void UpdateMarblesCounter();

    void PlayCharge(Launcher& launcher);
    void PlayRelease(const Launcher& launcher);
    void PlayEmpty(Launcher& launcher);
    void ReduceAudioEmptyCooldown();
    void ResetAudioChargeCooldown();

    void Awake() override;
    void FixedUpdate() override;

  private:
    void ManageSide(Launcher& launcher, bool held);
    void FireBurst(Launcher& launcher);
    int BurstSize(const Launcher& launcher);
    void ShootBurstMarble(Launcher& launcher);
    bool DrawGolden() const;

    // One side took two of the last marbles while the other was charging, which gets the rest as a pair.
    bool shootLastTwo = false;
};

inline Ref<PCK_InputController> PCK_inputController;

}  // namespace zomilo
