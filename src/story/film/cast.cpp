/*
 * Builds the jointed puppets and turns acting directions into motions of their joints. Person
 * nests the joints so that moving one carries everything hung on it. Acting keeps a current time
 * and starts each motion on its take from there, so calls chain like a script: At sets the time,
 * and the others leave it as it was.
 */
#include "story/film/cast.h"

#include <string>

namespace zomilo::film {
namespace {

const Sheet kCast{"story/cast"};

constexpr double kLegLength = 13;
constexpr double kUpperArmLength = 7;
constexpr double kForearmLength = 7.5;
constexpr double kBlinkSeconds = 0.1;
constexpr double kStrideDegrees = 28;

// Which way an arm turns to move away from the body.
constexpr double kBackOutward = 1;
// Multiplying by these signs lets one pose serve both arms: a shoulder of 14 turns the back arm by
// 14 and the front arm by -14.
constexpr double kFrontOutward = -1;

// The sleeve hangs beside the elbow under the shoulder, not above it, so stretching the sleeve
// does not distort the forearm or hand.
Arm MakeArm(const Prop& hips, const Sheet& sheet, double outward) {
    const ArmPose rest;
    Arm arm;
    arm.shoulder = hips.Group({.at = {-5.8 * outward, -11}, .turn = rest.shoulder * outward});
    arm.sleeve = arm.shoulder.Add(sheet["arm"]);
    // The thumb points to the body on both sides.
    arm.elbow = arm.shoulder.Group({.at = {0, kUpperArmLength}, .turn = rest.elbow * outward});
    arm.elbow.Add(sheet["forearm"], {.mirrored = outward > 0});
    arm.hand = arm.elbow.Group({.at = {0, kForearmLength}});
    return arm;
}

}  // namespace

Person::Person(const Prop& parent, Role role, const Placing& placing)
    : sheet(role == Role::girl ? kCast : kCast.Skin(static_cast<int>(role))) {
    root = parent.Group(placing);
    const Prop body = root.Group({.at = {0, -kLegLength}});
    seat = body.Group();
    hips = seat.Group();
    neck = hips.Group({.at = {0, -14}});
    head = neck.Group({.at = {0, -10.5}});

    // From back to front.
    head.Add(sheet["hair-back"]);
    // Legs hang on the seat, not on the hips: a drop lowers them with the body, but a lean leaves
    // them standing.
    backLeg = seat.Add(sheet["leg"], {.at = {-3.4, 0}});
    frontLeg = seat.Add(sheet["leg"], {.at = {3.2, 0}});
    hips.Add(sheet["torso"]);
    head.Add(sheet["head"]);
    face = head.Group();
    face.Add(sheet["cheeks"]);
    eyes = face.Add(sheet["eyes-open"]);
    mouth = face.Add(sheet["mouth-smile"]);
    head.Add(sheet["hair-front"]);
    hat = head.Add(sheet["hat"]);
    carried = hips.Add({});
    back = MakeArm(hips, sheet, kBackOutward);
    front = MakeArm(hips, sheet, kFrontOutward);
}

Acting& Acting::At(double seconds) {
    time_ = seconds;
    return *this;
}

Acting& Acting::Face(std::string_view eyes, std::string_view mouth) {
    // Remembered so that Blink can open the eyes to the same look. Call Face before the first
    // Blink.
    eyes_ = person_.sheet["eyes-" + std::string(eyes)];
    Move(person_.eyes).Wear(eyes_);
    Move(person_.mouth).Wear(person_.sheet["mouth-" + std::string(mouth)]);
    return *this;
}

Acting& Acting::Blink() {
    Move(person_.eyes).Wear(person_.sheet["eyes-shut"]).At(time_ + kBlinkSeconds).Wear(eyes_);
    return *this;
}

Acting& Acting::Look(Vec2 towards, double seconds) {
    Move(person_.face).Move(towards, seconds);
    return *this;
}

Acting& Acting::Strike(const Pose& pose, double seconds, Ease ease) {
    StrikeArm(person_.back, pose.back, kBackOutward, seconds, ease);
    StrikeArm(person_.front, pose.front, kFrontOutward, seconds, ease);
    Move(person_.seat).Move({0, pose.drop}, seconds, ease);
    Move(person_.hips).Turn(pose.lean, seconds, ease);
    Move(person_.neck).Turn(pose.nod, seconds, ease);
    // Poses measure legs towards the facing side, which is a negative turn here, so the sitting
    // pose's 72 becomes -72.
    Move(person_.backLeg).Turn(-pose.backLeg, seconds, ease);
    Move(person_.frontLeg).Turn(-pose.frontLeg, seconds, ease);
    return *this;
}

void Acting::StrikeArm(const Arm& arm, const ArmPose& pose, double outward, double seconds, Ease ease) {
    Move(arm.shoulder).Turn(pose.shoulder * outward, seconds, ease);
    Move(arm.sleeve).Stretch({1, pose.length}, seconds, ease);
    // The elbow slides to the end of the stretched sleeve, or the arm would come apart. A cheer's
    // length of 1.6 puts it at 7 * 1.6 = 11.2 units.
    Move(arm.elbow).Turn(pose.elbow * outward, seconds, ease).Move({0, kUpperArmLength * pose.length}, seconds, ease);
}

// A full swing takes two steps, while the body bobs once a step. Each arm swings against the leg
// on its side at half the angle. Four steps of 0.25 s fill one second.
Acting& Acting::Walk(int steps, double stepSeconds) {
    const double seconds = steps * stepSeconds;
    Move(person_.backLeg).Sway(kStrideDegrees, 2 * stepSeconds, seconds);
    Move(person_.frontLeg).Sway(-kStrideDegrees, 2 * stepSeconds, seconds);
    Move(person_.back.shoulder).Sway(-kStrideDegrees / 2, 2 * stepSeconds, seconds);
    Move(person_.front.shoulder).Sway(kStrideDegrees / 2, 2 * stepSeconds, seconds);
    Move(person_.seat).Bob({0, 0.8}, stepSeconds, seconds);
    return *this;
}

Sprite Eyes(std::string_view expression) { return kCast.With("tone", "#fff")["eyes-" + std::string(expression)]; }

}  // namespace zomilo::film
