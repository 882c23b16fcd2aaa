/*
 * Shows the level as a row of lamps on a plate, where each level lights its own lamp and those
 * below. Update compares the level with the last one it saw, and a change starts a clip that
 * switches the lamps between the two in turn, with one sound as the first begins.
 */
#include "runs/difficulty_lights_controller.h"

#include "core/global_control.h"
#include "runs/run_art.h"

namespace zomilo {
namespace {

constexpr LevelChange::RisePitches kRisePitches{1.5f, 1.5f, 1.25f, 1.0f};
constexpr float kLampSpacing = 6.0f / 16;

// Seconds: before the first lamp switches, from one lamp to the next, and for one to swell or die.
constexpr float kLeadIn = 0.1f;
// Shorter than one lamp's switching time, so a lamp starts 0.08 seconds before its neighbour has
// finished.
constexpr float kLampInterval = 0.12f;
constexpr float kSwitching = 0.2f;

// A level lights its own lamp and those below.
constexpr float LampSize(int lamp, int level) { return lamp <= level ? 1 : 0; }

}  // namespace

DifficultyLightsController::DifficultyLightsController(int order) : animator(object().Add<Animator>()) {
    SpawnSprite(object(), {.sprite = kRunArt["lights-plate"], .order = order, .shadow = DropShadow{}});

    std::vector<Object*> lamps;
    std::vector<Track> idle;
    for (const Sprite& sprite : kRunArt.Frames("lamp", kMaxLevel + 1)) {
        const int lamp = int(lamps.size());
        // Centres the row: the first and last lamps lie equally far from the middle.
        const Vec2 socket{(float(lamp) - kMaxLevel / 2.0f) * kLampSpacing, 0};
        lamps.push_back(&SpawnSprite(object(), {.sprite = sprite, .order = order}, socket).object());
        idle.push_back(track::Size(*lamps.back(), {{0, LampSize(lamp, 0)}}));
    }
    animator.Define(LevelChangeStates(idle, [&](LevelChange switching) { return BuildSwitching(lamps, switching); }));
}

// The lamps switch one by one, from the old level to the new.
Animator::State DifficultyLightsController::BuildSwitching(const std::vector<Object*>& lamps, LevelChange switching) {
    Animator::State clip{
        .length = kLeadIn + kMaxLevel * kLampInterval + kSwitching,
        .events = {{0, [this] { ResetAnimatorParas(); }}, {kLeadIn, [this] { PlaySound(); }}},
    };
    const bool rise = switching.previous < switching.next;
    for (int lamp = 0; lamp <= kMaxLevel; ++lamp) {
        // Rising from 0 to 2, lamps 1 and 2 take turns 0 and 1 and begin at 0.1 and 0.22 seconds;
        // falling back, lamp 2 goes first. Lamps outside the change can get a negative or late
        // turn, which does not show because their size is the same at both keys.
        const int turn = rise ? lamp - switching.previous - 1 : switching.previous - lamp;
        const float begins = kLeadIn + float(turn) * kLampInterval;
        clip.tracks.push_back(track::Size(*lamps[size_t(lamp)], {{begins, LampSize(lamp, switching.previous)},
                                                                 {begins + kSwitching, LampSize(lamp, switching.next),
                                                                  rise ? Ease::outBack : Ease::inBack}}));
    }
    return clip;
}

void DifficultyLightsController::Update() {
    const int current = globalControl->gameLevel.GetLevel();
    if (level == current) return;
    change = {.previous = level, .next = current};
    ShowLights();
    level = current;
}

void DifficultyLightsController::PlaySound() const { change.PlaySound(kRisePitches); }

}  // namespace zomilo
