#pragma once

#include "minigames/SNW/difficulty.h"
#include "minigames/SNW/rocks.h"

namespace zomilo {

// The rider keeps its place on the screen: steering tilts it, and moves the slope the other way.
class SNW_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, 2.75f};
    // The two systems of background particles lie side by side, each this wide, and leapfrog each other.
    static constexpr float kParticlesWidth = 12;

    struct Def {
        const Minigame& game;
        const SNW_Difficulty& difficulty;
        // The child that tilts.
        Object& playerSprite;
        Collider& coll;
        SkinLayer& look;
        Object& trailParticles;
        Object& hitParticles;
        // What steering moves, besides the marbles.
        SNW_RockCreator rockCreator;
        TiledSprite& slope;
        Object& bgParticles1;
        Object& bgParticles2;
    };

    explicit SNW_PlayerController(Def def);

    void ManageHit();
    void ResetPlayer();

  private:
    void Play() override;
    void ManageInput();
    void TiltPlayer(int direction);
    void UntiltPlayer();
    void MovePlayer();
    void MoveParticles(float distance) const;
    // Positive to the right.
    float Tilt() const { return TiltOf(rig_.playerSprite); }

    Def rig_;
    Glide glide_{.maxSpeed = 10, .acceleration = 80, .deceleration = 60};
};

// Tells the player when the tilted board runs into a rock.
class SNW_PlayerColliderController final : public Component {
  public:
    explicit SNW_PlayerColliderController(SNW_PlayerController& player) : player_(player) {}

  private:
    void OnCollisionEnter(const Contact& contact) override {
        if (contact.other.tag == Tag::enemy) player_.ManageHit();
    }

    SNW_PlayerController& player_;
};

}  // namespace zomilo
