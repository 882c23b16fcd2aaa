/*
 * Drives an ending: cues sent by its clips switch panels, run the credits and play sounds, and
 * EndStep then changes the player's progress and starts a run. scene02 serves twice, with
 * ending1_02 early on and ending1_05 after the credits. scene04 plays two clips in a row, so
 * JumpToScene04_2 sends no panel out.
 */
#include "story/ending1/controller.h"

#include "core/global_control.h"
#include "story/sounds.h"

namespace zomilo::film {
namespace {

// From one footstep to the next, as she walks away to the left.
constexpr float kStepPan = -0.25f;
constexpr float kStepFade = 0.1f;

Sound Clip(std::string_view name) { return Sound{"story/ending1/" + std::string(name)}; }

}  // namespace

Ending1Controller::Ending1Controller() {
    BindStates({
        {"JumpToScene02", {{scene02, "ending1_02"}, {scene01, "out"}}},
        {"JumpToScene03", {{scene03, "ending1_03"}, {scene02, "out"}}},
        {"JumpToScene04", {{scene04, "ending1_04"}, {scene03, "out"}}},
        {"JumpToScene04_2", {{scene04, "ending1_04_2"}}},
        {"JumpToScene05", {{scene02, "ending1_05"}, {scene04, "out"}, {creditsBG, "out"}}},
        {"ActivateCreditsBG", {{creditsBG, "creditsBG"}}},
    });
    Bind("ShowTitle", [this] { creditsController->ShowTitle(); });
    Bind("HideTitle", [this] { creditsController->HideTitle(); });
    Bind("StartCredits", [this] { creditsController->StartCredits(); });
    Bind("EndCredits", [this] { creditsController->EndCredits(); });
    BindSounds({
        {"PlayShine", sounds::shine, 0.1f},
        {"PlayTurn", sounds::turn, 0.6f},
        {"PlayStretchArms", Clip("stretch-arms"), 0.8f},
        {"PlayLeaveBowl", Clip("leave-bowl"), 0.2f},
        {"PlayTurn2", sounds::turn, 0.8f, 0.75f},
        {"PlayCreak", Clip("creak"), 0.5f},
        {"PlaySlide", Clip("slide"), 0.2f},
        {"PlayTurnBowl", Clip("turn-bowl"), 0.8f},
        {"PlayDropBowl", Clip("drop-bowl")},
        {"PlayFallingMarbles", sounds::fallingMarbles},
    });
    // Bound apart from the other sounds because volume and pan change from step to step. The clip
    // is built once and kept in the lambda.
    Bind("PlayStep", [this, step = Clip("step")] { PlayStep(step); });
    BindMusic({
        {"PlayMusic", Clip("music")},
        {"PlayCreditsMusic", Clip("credits-music")},
    });
}

void Ending1Controller::ShowFirstPanel() { scene01->Play("ending1_01"); }

// Plays with the current values, then prepares the next: volume 0.4, 0.3, 0.2, 0.1 and pan -0.25,
// -0.5, -0.75, -1 over the first four steps.
void Ending1Controller::PlayStep(const Sound& step) {
    PlaySound({.clip = step, .volume = stepsVol, .pan = stepsPan});
    stepsPan += kStepPan;
    stepsVol -= kStepFade;
}

// The flags are set before UnlockAchievements and StartRun, so both run with the new state in
// place.
void Ending1Controller::EndStep() {
    globalControl->golden = true;
    globalControl->goldenIndicator = false;
    globalControl->storyLevel = 2;
    globalControl->_666 = true;
    globalControl->UnlockAchievements();
    StartRun();
}

}  // namespace zomilo::film
