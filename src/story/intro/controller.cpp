/*
 * Steps through the opening film, where a panel ends by cueing the event that starts the next one
 * and sends the last one out. The shelf panel runs twice, with action1 before the girl's reach and
 * action2 after it. When the film ends, the first run begins.
 */
#include "story/intro/controller.h"

#include "core/global_control.h"
#include "story/sounds.h"

namespace zomilo::film {
namespace {

Sound Clip(std::string_view name) { return Sound{"story/intro/" + std::string(name)}; }

}  // namespace

IntroController::IntroController() {
    BindTriggers({
        {"Turnhead", {{scene02, "action"}, {scene01, "out"}}},
        {"Shelve", {{scene03, "action1"}, {scene02, "out"}}},
        {"Reach", {{scene04, "action"}, {scene03, "out"}}},
        {"BallsRolling", {{scene03, "action2"}, {scene04, "out"}}},
        {"Squid", {{scene05, "action"}, {scene03, "out"}}},
        {"Ship", {{scene06, "action"}, {scene05, "out"}}},
        {"Spaceship", {{scene07, "action"}, {scene06, "out"}}},
        {"Hold", {{scene08, "action"}, {scene07, "out"}}},
    });
    BindSounds({
        {"PlayTouch1", Clip("touch")},
        {"PlayTouch2", Clip("touch"), 1, 1.1f},
        {"PlayHeadTurn", sounds::turn},
        {"PlayStretchArm", Clip("stretch-arm")},
        {"PlayKnockBowl", Clip("knock-bowl")},
        {"PlayFallingMarbles", sounds::fallingMarbles},
        {"PlaySpaceshipGrab", Clip("spaceship-grab")},
        {"PlayShine", sounds::shine, 0.1f},
    });
    BindMusic({
        {"PlayFanfare", Clip("fanfare"), 0.8f},
        {"PlayMusic1", Clip("music1"), 0.7f},
        {"PlayMusic2", Clip("music2")},
    });
}

void IntroController::ShowFirstPanel() {
    introController = this;
    // Played directly, since no earlier panel has to leave.
    scene01->Play("action");
}

void IntroController::EndStep() {
    // The unlock and the story level come first, so that they are in place when the run starts.
    globalControl->UnlockInitialMinigames();
    globalControl->storyLevel = 1;
    StartRun();
}

}  // namespace zomilo::film
