/*
 * Watches the level and, when it changes, pops up a dial whose needle swings from the old level to
 * the new. Update records the change and hands it to the animator, whose clip then calls back to
 * reset the animator's parameters and to play the sound. The stored level moves on even when
 * nothing is shown, so a change that was passed over does not pop up later.
 */
#include "runs/difficulty_gauge_controller.h"

#include "core/global_control.h"
#include "runs/heart_controller.h"
#include "runs/run_art.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

constexpr LevelChange::RisePitches kRisePitches{1.0f, 1.0f, 1.25f, 1.5f};
constexpr float kYBelowHeart = -2.75f;
constexpr float kForcedHideSeconds = 1;

// Play goes on behind it, so it is small, brief, and lets a little through.
constexpr float kSize = 0.85f;
constexpr float kOpacity = 0.9f;
constexpr Vec2 kHub{0, -0.45f};
// Seconds.
constexpr float kPopped = 0.14f;
// The needle waits until the dial has reached full size at 0.14, swings until 0.5, and then rests
// for 0.26 seconds so that it can be read before the dial shrinks.
constexpr float kSwingBegins = 0.2f;
constexpr float kSettled = 0.5f;
constexpr float kLeaves = 0.76f;
constexpr float kGone = 0.9f;

// Degrees counter-clockwise from upright.
constexpr float NeedleAngle(int level) { return 67.5f - 45 * float(level); }

}  // namespace

DifficultyGaugeController::DifficultyGaugeController() : animator(object().Add<Animator>()) {
    Object& dial = object().Spawn({.name = "Dial", .position = kHub, .active = false});
    dial.opacity = kOpacity;
    dial.Add<SpriteRenderer>({.sprite = kRunArt["gauge-dial"], .order = kGaugeOrder, .shadow = DropShadow{}});
    Object& needle =
        SpawnSprite(dial, {.sprite = kRunArt["gauge-needle"], .order = kGaugeOrder, .shadow = DropShadow{}}).object();

    animator.Define(LevelChangeStates({track::Active(dial, {{0, false}})},
                                      [&](LevelChange swing) { return BuildSwing(dial, needle, swing); }));
}

Animator::State DifficultyGaugeController::BuildSwing(Object& dial, Object& needle, LevelChange swing) {
    const float from = NeedleAngle(swing.previous);
    const float to = NeedleAngle(swing.next);
    // Only the direction counts here. From level 1 to 2 the needle goes from 22.5 to -22.5
    // degrees, so the dial is knocked 6 degrees the same way, clockwise; a larger step tilts it no
    // further.
    const float jolt = std::copysign(6.0f, to - from);
    return {
        .length = kGone,
        .next = kIdleLevelState,
        .tracks =
            {
                track::Active(dial, {{0, true}}),
                track::Size(dial,
                            {{0, 0}, {kPopped, kSize, Ease::outBack}, {kLeaves, kSize}, {kGone, 0, Ease::inBack}}),
                track::Rotation(dial, {{kSwingBegins, 0}, {0.32f, jolt, Ease::out}, {kSettled, 0, Ease::inOut}}),
                track::Rotation(needle, {{kSwingBegins, from}, {kSettled, to, Ease::outBack}}),
            },
        .events = {{0, [this] { ResetAnimatorParas(); }}, {kSwingBegins, [this] { PlaySound(); }}},
    };
}

void DifficultyGaugeController::Awake() { difficultyGaugeController = this; }

void DifficultyGaugeController::Update() {
    // A minigame's first play reads level 0, which is no fall.
    if (globalControl->mode == Mode::normal && globalControl->gameLevel.IgnoresXp()) return;
    const int current = globalControl->GetLevel();
    if (level == current) return;

    // Set before the gauge is shown, because ShowGauge and the clip's sound event both read it.
    change = {.previous = level, .next = current};
    if (Scenes::Get().ActiveName() != "MMU") ShowGauge();
    level = current;
}

void DifficultyGaugeController::ShowGauge() {
    if (sceneChangeController->currentScene == "SET" || pauseController->exiting) return;
    // The place is chosen once per showing: lower if the heart's animation is running at that
    // moment, otherwise the centre.
    object().SetPosition({0, heartController->animationRunning ? kYBelowHeart : 0});
    change.ShowOn(animator);
}

bool DifficultyGaugeController::Showing() const { return animator.StateName() != kIdleLevelState; }

// With both values at the current level, the next Update finds no difference and shows nothing.
void DifficultyGaugeController::ResetLevel() { level = change.previous = globalControl->GetLevel(); }

void DifficultyGaugeController::ForceHideGuage() {
    // This switches off the whole object, not just the dial, and the delayed call switches it on
    // again.
    object().SetActive(false);
    Invoke(kForcedHideSeconds, &DifficultyGaugeController::Reactivate);
}

void DifficultyGaugeController::PlaySound() { pitch = change.PlaySound(kRisePitches); }

// A pair of -1 stands for no real level change. It replaces the request as the clip begins, so
// that the request does not outlast its own showing.
void DifficultyGaugeController::ResetAnimatorParas() { LevelChange{-1, -1}.ShowOn(animator); }

}  // namespace zomilo
