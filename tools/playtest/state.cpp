/*
 * Describes the running game as one JSON object, put together from two fragments without braces of
 * their own. StateAsJson adds the braces, the frame and the error count. It reads the global
 * services and changes nothing, so it can be called before they exist.
 */
#include "playtest/state.h"

#include "minigames/common/pattern.h"

namespace zomilo {
namespace {

std::string ServicesAsJson() {
    // Indexed by the mode's value; entry 0 also serves while there is no GlobalControl.
    constexpr std::string_view kModes[] = {"", "normal", "endless", "survival"};
    // Before the first frame there are no services yet.
    const Progress fresh;
    const GlobalControl* control = globalControl;
    const Progress& progress = control ? *control : fresh;
    return fmt::format(
        R"("scene":"{}","transitioning":{},"paused":{},"mode":"{}","level":{},"profile":{},"storyLevel":{},)"
        R"("marbles":{},"alternateMarbles":{},"jackpots":{},"unlockedMinigames":{})",
        sceneChangeController ? sceneChangeController->currentScene : "", sceneChangeController && Transitioning(),
        pauseController && pauseController->paused, kModes[control ? int(control->mode) : 0],
        control ? control->GetLevel() : 0, control ? control->GetProfile() : 0, progress.storyLevel, progress.marbles,
        control ? control->alternateMarbles : 0, progress.jackpots, progress.unlockedMinigames.size());
}

std::string MinigameAsJson() {
    // No player means no minigame fields. The fragment brings its own leading comma, so an empty
    // one still leaves valid JSON. marbleCreator is expected to exist whenever the player does.
    if (!playerController) return "";
    const Vec2 position = playerController->Position();
    return fmt::format(R"(,"hits":{},"caught":{},"player":[{},{}])", playerController->hits, marbleCreator->caught,
                       position.x, position.y);
}

}  // namespace

std::string StateAsJson(const Session& session) {
    return fmt::format(R"({{"frame":{},{},"errors":{}{}}})", Time::Frame(), ServicesAsJson(), session.Errors(),
                       MinigameAsJson());
}

}  // namespace zomilo
