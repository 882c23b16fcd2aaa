/*
 * Keeps the captures' progress, a stored fraction up to 1, and shows it as the filling of two
 * tubes. Captures raise it until it is full; from then on they ask the reels for rolls. The stored
 * value lives in the global control and not here, and the picture merely follows it, smoothed from
 * frame to frame. After a change to the stored value UpdateSlotsProgressAdjusted has to run, or
 * the filling keeps heading for the old height.
 */
#include "prize/progress_bar.h"

#include "core/global_control.h"
#include "prize/look.h"
#include "prize/slot_odds.h"
#include "prize/slots.h"
#include "shell/global_audio.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound progressUp = MachineSound("progress-up");
const Sound reached = MachineSound("reached");

constexpr Color lowerColor = Color::Hex(0x2f8cff);
constexpr Color higherColor = Color::Hex(0x3fe6d4);
constexpr Color higherColor2 = Color::Hex(0xa5ff5c);

// In the tubes' own frame, whose origin is their top.
constexpr float kFullHeight = 3.28125f;
// A full bar rounds up to 53 steps of 0.0625, which is 3.3125, so its sprite ends up exactly at
// the top, at 0.
constexpr float kEmptyY = -3.3125f;
constexpr float kHeightStep = 0.0625f;
constexpr float kSmoothSeconds = 0.2f;

// On the marquee.
constexpr Vec2 kTubeSize{0.5f, 1.6f};
constexpr float kTubeX = 2.72f;

SpriteRenderer& MakeHalf(Object& bar, float side) {
    Object& tube = bar.Spawn({.name = "Tube", .position = {kTubeX * side, 0}});
    tube.Add<SpriteMask>({.size = kTubeSize});
    // The frame's origin is at the top of the tube, and its scale of about 0.48 fits the 3.3125
    // units of the filling into the tube's 1.6. The mask on the tube bounds what can be seen.
    Object& frame =
        tube.Spawn({.name = "Frame", .position = {0, kTubeSize.y / 2}, .scale = Vec2{kTubeSize.y / -kEmptyY}});
    return SpawnSprite(frame, {.sprite = kCabinetArt["bar"], .order = kMarqueeBack}, {0, kEmptyY});
}

}  // namespace

PCK_SlotsProgressController::PCK_SlotsProgressController() : halves_{&MakeHalf(object(), -1), &MakeHalf(object(), 1)} {}

void PCK_SlotsProgressController::Awake() { PCK_slotsProgressController = this; }

void PCK_SlotsProgressController::Initialize() { currentProgress = globalControl->slotsProgress; }

void PCK_SlotsProgressController::AddProgress(bool golden) {
    float& progress = globalControl->slotsProgress;
    // The capture that fills the bar asks for no roll itself; only later ones do, a golden one for
    // two. The test is for exactly 1, so that is the value on which the filling has to end.
    if (progress == 1) {
        PCK_slotsController->AddToQueue();
        if (golden) PCK_slotsController->AddToQueue();
    } else {
        progress = ProgressAfterCapture(progress, golden, globalControl->jackpots);
        PlayProgressUp();
    }
    UpdateSlotsProgressAdjusted();
}

void PCK_SlotsProgressController::OnDestroy() {
    if (spent) globalControl->slotsProgress = 0;
}

// The height shown is left alone, so the filling sinks smoothly instead of vanishing. Clearing
// `reachPlayed` lets the next full bar sound again.
void PCK_SlotsProgressController::ResetProgress() {
    globalControl->slotsProgress = 0;
    spent = false;
    UpdateSlotsProgressAdjusted();
    higherColorChangeTimer = 0;
    higherColorChangeTimerRising = true;
    reachPlayed = false;
}

void PCK_SlotsProgressController::UpdateSlotsProgressAdjusted() {
    // Rounded up to whole steps, so the smallest progress shows: 0.01 gives 0.0328 units, which
    // becomes one step of 0.0625.
    slotsProgressAdjusted = std::ceil(globalControl->slotsProgress * kFullHeight / kHeightStep) * kHeightStep;
}

void PCK_SlotsProgressController::UpdateProgress() {
    // `progressTimer` holds the speed from one frame to the next and must not be reset between
    // them.
    currentProgress = SmoothDamp(currentProgress, slotsProgressAdjusted, progressTimer, kSmoothSeconds, Time::Delta());
    if (currentProgress >= 1 && globalControl->slotsProgress == 1 && !reachPlayed) PlayReached();
    const Color color = NextColor();
    for (SpriteRenderer* half : halves_) {
        half->object().SetLocalY(currentProgress + kEmptyY);
        half->color = color;
    }
}

Color PCK_SlotsProgressController::NextColor() {
    if (currentProgress < 0.99) return Lerp(lowerColor, higherColor, currentProgress);
    const float end = higherColorChangeTimerRising ? 1 : 0;
    // One second for each way. The move stops exactly on its end, so the equality below can turn
    // it round.
    higherColorChangeTimer = MoveTowards(higherColorChangeTimer, end, Time::Delta());
    if (higherColorChangeTimer == end) higherColorChangeTimerRising = !higherColorChangeTimerRising;
    return Lerp(higherColor, higherColor2, higherColorChangeTimer);
}

void PCK_SlotsProgressController::PlayProgressUp() {
    // The pitch climbs from 0.75 towards 1.25 as the bar fills. AddProgress stores the new value
    // first, so the sound matches it.
    globalAudio->Play(progressUp, 0.3f, globalControl->slotsProgress * 0.5f + 0.75f, 0);
}

void PCK_SlotsProgressController::PlayReached() {
    reachPlayed = true;
    globalAudio->Play(reached, 0.4f, 1, 0);
}

}  // namespace zomilo
