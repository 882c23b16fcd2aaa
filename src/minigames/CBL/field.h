#pragma once

#include "minigames/CBL/difficulty.h"

namespace zomilo {

// Balls and pennants come in from behind the goal, and touch nothing above this height.
inline constexpr float kCBL_SolidBelow = 4;

// What is lower on the field is in front of what is higher; more `extraY` brings it further forward.
constexpr float CBL_DepthAt(float y, float extraY = 5.12f) { return (y - extraY) / 10; }

class CBL_PennantController final : public Component {
  public:
    struct Def {
        const CBL_Difficulty& difficulty;
        // What the car meets, and what a ball does.
        Collider& coll;
        Collider& pole;
        Object& figure;
    };

    explicit CBL_PennantController(Def def) : rig_(def) {}

  private:
    void OnEnable() override { FollowHeight(); }
    void Update() override;
    void FollowHeight() const;

    Def rig_;
};

// A mown band of the field, which comes round again in another green.
class CBL_GroundController final : public Component {
  public:
    // Units from where a strip leaves to where it comes back.
    static constexpr float kRound = 15;

    CBL_GroundController(const CBL_Difficulty& difficulty, SpriteRenderer& strip)
        : difficulty_(difficulty), strip_(strip) {}

  private:
    void Update() override;

    const CBL_Difficulty& difficulty_;
    SpriteRenderer& strip_;
};

// Lifts its object for as long as a pennant is level with it, to its right.
class CBL_BallOcclussionManager final : public Component {
  private:
    void FixedUpdate() override;
    void ManagePennatOcclusion() const;

    // It looks in every second step.
    bool looks_ = false;
};

}  // namespace zomilo
