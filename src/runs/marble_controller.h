#pragma once

#include "engine/runtime.h"
#include "runs/relocate_shadow.h"

namespace zomilo {

// A marble of a minigame: it drifts until it leaves the play area or the player touches it.
class MarbleController final : public Component {
  public:
    enum class Direction { up, down, left, right, upLeft, upRight, downLeft, downRight, none };

    static constexpr float kDefaultMaxOut = 5;
    // Of the trigger: a little more than the picture.
    static constexpr float kRadius = 0.35f;
    static constexpr float kPitchBeforeFirst = 0.95f;

    MarbleController();

    // The next pickup sounds at the bottom of the scale again.
    static void ResetMarblePitch() { pitch = kPitchBeforeFirst; }
    // Back to the pool.
    void Disable();
    void SetLook(const Sprite& look, bool isGolden);

    // Units a second along the marble's own axes; a diagonal has that speed on both.
    float speed = 0;
    Direction direction = Direction::none;
    // It is disabled once its x or y in the world is further from 0 than this.
    float maxOut = kDefaultMaxOut;

    SpriteRenderer& renderer;
    // Its colour is an opaque grey: the darker, the deeper the shadow.
    SpriteRenderer& shadow;
    RelocateShadow& relocateShadow;

    bool golden = false;
    // Seconds for which it cannot be collected.
    float cooldown = 0;
    // It has been collected or has left, in this frame.
    bool disabled = false;
    // Of the last pickup; all marbles share it.
    static inline float pitch = kPitchBeforeFirst;

    void Update() override;
    void OnTriggerStay(const Contact& contact) override;

  private:
    void Collect();
    void PlayPickupSounds() const;
    void ShowBurst() const;
};

}  // namespace zomilo
