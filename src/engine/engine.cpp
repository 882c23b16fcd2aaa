/*
 * Builds the engine's parts, runs them one frame at a time and passes focus and quitting on to the
 * components. Within a frame, time, input and scenes advance before any component runs, and
 * physics follows the fixed update, so the later updates see where it moved things.
 */
#include "engine/engine.h"

#include <utility>

namespace zomilo {

Engine::Engine(Setup setup)
    : application_(std::move(setup.host)),
      dataFolderLock_(application_.DataFolder()),
      preferences_(application_.Files(), application_.DataFolder() / "preferences.txt"),
      screen_(setup.display),
      world_(setup.seed),
      scenes_(std::move(setup.scenes)) {
    application_.holdsDataFolder_ = dataFolderLock_.Held();
    if (application_.holdsDataFolder_) preferences_.RemoveHalfWritten();
    scenes_.Load(std::move(setup.firstScene))->Allow();
}

void Engine::Step() {
    time_.Advance();
    screen_.BeginFrame();
    input_.BeginFrame();
    audio_.Advance();
    scenes_.Advance(picturesReady);

    world_.RunStarts();
    // While time stands still there is no physics, but the updates below still run.
    if (Time::Delta() > 0) {
        world_.Run(Component::kFixedUpdate);
        physics_.Step(Time::kStep);
    }
    world_.Run(Component::kEarlyUpdate);
    world_.Run(Component::kUpdate);
    world_.delayedCalls.RunDue();
    world_.Run(Component::kAnimate);
    world_.Run(Component::kLateUpdate);

    // What was destroyed during the updates is freed here, once they are over.
    world_.FreeDestroyed();
    preferences_.SaveChanges();
}

void Engine::SetFocus(bool focused) {
    // Being told the same state twice does not reach the components.
    if (std::exchange(application_.focused_, focused) == focused) return;
    world_.ForEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

void Engine::Shutdown() {
    SetFocus(false);
    world_.ForEachRunning(&Component::OnQuit);
    // Comes last, so that what components change as they quit is saved too.
    preferences_.SaveChanges();
}

}  // namespace zomilo
