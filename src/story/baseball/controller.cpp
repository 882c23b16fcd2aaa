/*
 * Wires the baseball film together by name. The clips built in the scene end on cues that fire the
 * states bound here, so control runs from the pitch to orbit, the plate and the swing.
 * ShowFinalScene then branches: a win continues in the swing panel, a loss goes back to the plate.
 */
#include "story/baseball/controller.h"

#include "story/sounds.h"

namespace zomilo::film {
namespace {

Sound Clip(std::string_view name) { return Sound{"story/baseball/" + std::string(name)}; }

}  // namespace

// The panel pointers are still null while this runs; BuildBaseball sets them afterwards.
BaseballController::BaseballController() : FightFilm("Baseball") {
    BindStates({
        {"ShowScene01", {{scene01, "action"}}},
        {"ShowScene04", {{scene01, "out"}, {scene04, "action"}}},
        {"ShowScene05", {{scene04, "out"}, {scene05, "action1"}}},
        {"ShowScene06", {{scene05, "out"}, {scene06, "action1"}}},
        {"DuelWin", {{scene06, "action2"}}},
        {"DuelLose", {{scene05, "action2"}, {scene06, "out"}}},
        {"FinalSceneOut", {{scene05, "out"}, {scene06, "out"}}},
    });
    BindOutcome("ShowFinalScene", "DuelWin", "DuelLose");
    BindSounds({
        {"PlayAmbience", Clip("ambience"), 0.8f},
        {"PlayPlayWhoosh1", Clip("whoosh1")},
        {"PlayPlayWhoosh2", Clip("whoosh2")},
        {"PlayBallSquish", Clip("ball-squish")},
        {"PlayBallThrow", Clip("ball-throw")},
        {"PlayBallAscending", Clip("ball-ascending")},
        {"PlayBurning", sounds::fire},
        {"PlaySpace", Clip("space")},
        {"PlayExplosion", Clip("explosion")},
        {"PlayBallFalling", Clip("ball-falling")},
        {"PlaySwing", Clip("swing")},
        {"PlayBallHit", Clip("ball-hit")},
        {"PlayShine", sounds::shine},
    });
}

void BaseballController::ShowFirstPanel() { Fire("ShowScene01"); }

}  // namespace zomilo::film
