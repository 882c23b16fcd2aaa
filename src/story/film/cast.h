#pragma once

#include <string_view>

#include "story/film/take.h"

namespace zomilo::film {

// The skins of the cast's sheet.
enum class Role { sheriff, bandit, batter, pitcher, suitor, sweetheart, driver, rivalDriver, bride, girl };

// Angles are in degrees away from the body, 0 hanging down. A length above 1 is a cartoon's stretch.
struct ArmPose {
    double shoulder = 14;
    double elbow = -8;
    double length = 1;
};

// Lean, nod and legs are in degrees towards where the person faces; drop lowers the hips.
struct Pose {
    ArmPose back{};
    ArmPose front{};
    double lean = 0;
    double nod = 0;
    double backLeg = 0;
    double frontLeg = 0;
    double drop = 0;
};

inline constexpr Pose kStand{};
inline constexpr Pose kCheer{.back = {128, 22, 1.6}, .front = {128, 22, 1.6}, .backLeg = -12, .frontLeg = 12};
inline constexpr Pose kGasp{.back = {58, 128}, .front = {58, 128}};
inline constexpr Pose kAkimbo{.back = {52, -108}, .front = {52, -108}, .backLeg = -10, .frontLeg = 10};
inline constexpr Pose kCarry{.back = {48, -50, 1.3}, .front = {48, -50, 1.3}};
inline constexpr Pose kSit{.back = {32, -10}, .front = {24, 20}, .backLeg = 72, .frontLeg = 84, .drop = 9.5};

struct Arm {
    Prop shoulder, sleeve, elbow, hand;
};

// A puppet 52 units tall that stands on its root and faces right.
struct Person {
    Person(const Prop& parent, Role role, const Placing& placing);

    Prop root, seat, hips, backLeg, frontLeg, neck, head, face, eyes, mouth, hat;
    // Empty until a take gives it a sprite: in front of the body, behind the hands.
    Prop carried;
    Arm back, front;
    Sheet sheet;
};

// Directs one person in one take. Like a Motion, every direction begins at the time last given to At.
class Acting {
  public:
    Acting(Take& take, const Person& person) : take_(take), person_(person) {}

    Acting& At(double seconds);
    // By the names of the sheet's "eyes-" and "mouth-" symbols.
    Acting& Face(std::string_view eyes, std::string_view mouth);
    Acting& Blink();
    // Turns the head by sliding the face over it; 3 units is a three-quarter view.
    Acting& Look(Vec2 towards, double seconds = 0);
    Acting& Strike(const Pose& pose, double seconds = 0, Ease ease = Ease::inOut);
    // Swings the legs and bobs the body; moving the root is up to the caller.
    Acting& Walk(int steps, double stepSeconds);

  private:
    Motion Move(const Prop& prop) { return take_(prop).At(time_); }
    void StrikeArm(const Arm& arm, const ArmPose& pose, double outward, double seconds, Ease ease);

    Take& take_;
    const Person& person_;
    double time_ = 0;
    Sprite eyes_;
};

// The cast's eyes, for creatures that borrow them.
Sprite Eyes(std::string_view expression);

}  // namespace zomilo::film
