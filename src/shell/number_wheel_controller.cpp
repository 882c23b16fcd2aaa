/*
 * Builds a plate with a number between two coloured signs and plays a short jump on it. The
 * constructor spawns the parts first and the animator last, because the animator's tracks point at
 * those parts. From then on two paths run side by side: callers swap the digits and the signs
 * directly, while a nudge sets a trigger by which the animator picks a state, and plays a sound.
 */
#include "shell/number_wheel_controller.h"

#include "engine/runtime.h"
#include "shell/global_audio.h"

namespace zomilo {
namespace {

const Sheet kIcons{"shell/icons"};
const Sheet kMenuArt{"shell/menu"};

constexpr Color kMinusColor = Color::Hex(0xff6b6e);
constexpr Color kPlusColor = Color::Hex(0x4be07f);
constexpr Color kArrowColor = Color::Hex(0xffcf2e);

constexpr float kScale = 1.2f;
constexpr float kSignX = 2.45f;
constexpr size_t kMostDigits = 3;

// Seconds, and how far the number jumps.
constexpr float kNudgePeak = 0.04f;
constexpr float kNudgeTime = 0.18f;
constexpr float kNudgeHeight = 0.16f;

// The plate hangs on the wheel and the number on a separate child, so that a nudge moves the
// number and leaves the plate still.
Object& SpawnDial(Object& wheel) {
    SpawnSprite(wheel, {.sprite = kMenuArt["number-plate"]});
    return wheel.Spawn({.name = "Dial"});
}

// Starts and ends at rest, so a finished nudge leaves nothing behind. With rest 1 and peak 1.3 a
// sign is 1.3 times its size at 0.04 s and back at 1 at 0.18 s.
Curve<float> Nudged(float rest, float peak) {
    return {{0, rest}, {kNudgePeak, peak, Ease::out}, {kNudgeTime, rest, Ease::outBack}};
}

}  // namespace

NumberWheelController& SpawnNumberWheel(Object& parent, Vec2 position) {
    return parent.Spawn({.name = "NumberWheel", .position = position, .scale = {kScale, kScale}})
        .Add<NumberWheelController>();
}

NumberWheelController::NumberWheelController()
    : dial(SpawnDial(object())),
      minusPlus{{{kIcons["minus"], kMinusColor}, {kIcons["plus"], kPlusColor}}},
      leftRight{{{kIcons["left"], kArrowColor}, {kIcons["right"], kArrowColor}}},
      minusSR(SpawnSprite(object(), {.shadow = DropShadow{}}, {-kSignX, 0})),
      plusSR(SpawnSprite(object(), {.shadow = DropShadow{}}, {kSignX, 0})),
      number_(SpawnDigits(dial)),
      wheelAnimator(object().Add<Animator>(Animations())) {
    ChangeToMinusPlus();
}

Animator::Def NumberWheelController::Animations() {
    // Each state drives all three parts, even those that it keeps at rest. A minus that cuts into
    // a plus therefore also brings the plus sign back to its size.
    const auto nudge = [this](std::string name, float jump, float minusSize, float plusSize) {
        return Animator::State{
            .name = std::move(name),
            .length = kNudgeTime,
            .tracks = {track::Y(dial, Nudged(0, jump)), track::Size(minusSR.object(), Nudged(1, minusSize)),
                       track::Size(plusSR.object(), Nudged(1, plusSize))},
        };
    };
    return {
        .states = {nudge("rest", 0, 1, 1), nudge("plus", kNudgeHeight, 1, 1.3f),
                   nudge("minus", -kNudgeHeight, 1.3f, 1)},
        .transitions = {{.to = "plus", .trigger = "plus"}, {.to = "minus", .trigger = "minus"}},
    };
}

// Cuts digits off the right end until the text fits, so 12345 shows as 123 and not as 999. A minus
// sign counts as one of the three characters.
void NumberWheelController::ChangeNumberTo(int n) {
    while (std::to_string(n).size() > kMostDigits) n /= 10;
    number_.Show(n);
}

void NumberWheelController::ChangeSignsTo(const Signs& signs) {
    minusSR.sprite = signs[0].sprite;
    minusSR.color = signs[0].color;
    plusSR.sprite = signs[1].sprite;
    plusSR.color = signs[1].color;
}

void NumberWheelController::Nudge(std::string_view trigger) {
    wheelAnimator.SetTrigger(trigger);
    globalAudio->PlayMoveSelection();
}

}  // namespace zomilo
