/*
 * Ties the cue names sent by the egg film's takes to panel changes and sounds. Playback starts at
 * scene01, whose closing cue brings in scene02; that one closes with ShowFinalScene, which leads
 * to scene04 on DuelWin or scene03 on DuelLose. Cues and clips meet only by text, so a renamed
 * string has to change both here and where the panels are built.
 */
#include "story/egg/controller.h"

#include "story/sounds.h"

namespace zomilo::film {
namespace {

Sound Clip(std::string_view name) { return Sound{"story/egg/" + std::string(name)}; }

}  // namespace

EggController::EggController() : FightFilm("Egg") {
    // The panel members are still null while this runs; BuildEgg fills them afterwards.
    BindStates({
        {"ShowScene02", {{scene01, "out"}, {scene02, "action"}}},
        {"DuelWin", {{scene04, "action"}, {scene02, "out"}}},
        {"DuelLose", {{scene03, "action"}, {scene02, "out"}}},
        {"FinalSceneOut", {{scene02, "out"}, {scene03, "out"}}},
    });
    Bind("ShowScene03", [this] { Fire("ShowScene02"); });
    BindOutcome("ShowFinalScene", "DuelWin", "DuelLose");
    BindSounds({
        {"PlayWind", sounds::wind},
        {"PlayStep", Clip("step"), {0.6f, 0.8f}, {0.9f, 1.1f}},
        {"PlayEggMovement", Clip("egg-movement"), 1, {0.8f, 1.1f}},
        {"PlayEggPush", Clip("egg-push"), 1, {0.8f, 1.1f}},
        {"PlayWings", Clip("wings-flap")},
        {"PlayHeadMovement", Clip("head-movement")},
        {"PlayHeadMovement2", Clip("head-movement2")},
        {"PlayPenguinVoice", Clip("penguin-voice")},
        {"PlayNumberSound", Clip("number-sound")},
        {"PlayFinalNumberSound", Clip("final-number-sound"), 0.6f},
    });
}

void EggController::ShowFirstPanel() { scene01->Play("action"); }

}  // namespace zomilo::film
