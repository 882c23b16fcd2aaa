#pragma once

#include "minigames/FLA/difficulty.h"
#include "minigames/FLA/leg.h"

namespace zomilo {

// The flamingo, which the beach carries to the right. Holding left stretches its free leg forward; letting go lowers
// the foot, and the body glides over it while the other leg folds. Holding right hops backwards.
class FLA_PlayerController final : public PlayerController {
  public:
    // Of the head, which is the body's pivot.
    static constexpr Vec2 kStart{-2.5f, 3.03125f};
    // How far the knees are to the right of it.
    static constexpr float kLeftKneeX = 1.34375f;
    static constexpr float kRightKneeX = 0.90625f;

    struct Def {
        const Minigame& game;
        const FLA_Difficulty& difficulty;
        FLA_Leg leftLeg;
        FLA_Leg rightLeg;
        SkinLayer& look;
        // Has the states "stand", "land" and "hit".
        Animator& animator;
        // Thrown up by a foot.
        Object& sand;
        // On a shell, and at the right edge.
        Object& hitParticles;
        Object& exitParticles;
    };

    explicit FLA_PlayerController(Def def);

    // A foot has begun to touch a shell.
    void TreadOn(const Object& shell);
    void ResetPlayer();

  private:
    void Begin() override;
    void Play() override;
    void ManageInput();
    void StretchLeg();
    void BeginLowering();
    void MovePlayer();
    void Land();
    void Glide();
    void ResetLeg();
    void MatchLegsAndKnees();
    void Hop();
    void HitIfOut();
    void ManageHit(Object& effect, Vec2 where);
    void ResetPose();
    void PlayStretchSound();

    FLA_Leg& FreeLeg() { return left ? rig_.leftLeg : rig_.rightLeg; }
    FLA_Leg& StandingLeg() { return left ? rig_.rightLeg : rig_.leftLeg; }
    // The body's x at which the free leg's knee is over its foot.
    float DestinyOfBody() const { return destinyX - (left ? kLeftKneeX : kRightKneeX); }

    Def rig_;
    // The left leg is the free one.
    bool left = false;
    // The free leg is out; its foot is being lowered; the body glides over it; the other leg folds.
    bool moving = false;
    bool stepping = false;
    bool advancing = false;
    bool resetting = false;
    // Where the free foot comes down, and where the body glides from and to. They drift with the beach.
    float destinyX = 0;
    Vec2 flamingoV{};
    Vec2 destinyV{};
    // These run from 0 to 1: the glide, the fold, and the height of a hop.
    float stepTimer = 0;
    float resetTimer = 0;
    float hopTimer = 0;
    bool hopping = false;
    bool hopUp = false;
    KeptSound stretchSound;
};

class FLA_FootController final : public Component {
  public:
    explicit FLA_FootController(FLA_PlayerController& player) : player_(player) {}

  private:
    void OnTriggerEnter(const Contact& contact) override {
        if (contact.other.tag == Tag::enemy) player_.TreadOn(contact.other);
    }

    FLA_PlayerController& player_;
};

}  // namespace zomilo
