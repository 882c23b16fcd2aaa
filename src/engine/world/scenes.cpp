/*
 * Takes a scene from request to life. A known name waits in loads_; Advance builds the waiting
 * scenes, asks whether their pictures are prepared, and activates at most one allowed load per
 * call, handing its root object to World. A replacing load first clears out the live scenes, while
 * an additive one joins them. Restart just notes a name, which the next Advance acts on before
 * anything else.
 */
#include "engine/world/scenes.h"

#include <utility>

#include "engine/art/picture.h"
#include "engine/world/time.h"
#include "engine/world/world.h"

namespace zomilo {
namespace {

std::vector<Object*> LiveScenes() {
    std::vector<Object*> scenes = World::Get().Roots();
    std::erase(scenes, &World::Get().Persistent());
    return scenes;
}

}  // namespace

Scenes::~Scenes() {
    DropLoads();
    World::Get().Clear();
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name) {
    DropLoads();
    return Request(std::move(name), false);
}

std::shared_ptr<SceneLoad> Scenes::LoadAdditive(std::string name) { return Request(std::move(name), true); }

std::shared_ptr<SceneLoad> Scenes::Request(std::string name, bool additive) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = std::move(name);
    load->additive_ = additive;
    if (catalogue_.contains(load->name_)) {
        loads_.push_back(load);
    } else {
        LogError("There is no scene \"{}\".", load->name_);
    }
    return load;
}

void Scenes::DropLoads() {
    // Callers may still hold the load, so its half-way scene is freed here instead of with the
    // last handle; Done() then stays false.
    for (const auto& load : std::exchange(loads_, {})) load->scene_.reset();
}

void Scenes::Unload(std::string_view name) {
    for (Object* scene : LiveScenes()) {
        if (scene->name == name) scene->Destroy();
    }
}

void Scenes::Restart(std::string name) { restartWith_ = std::move(name); }

bool Scenes::IsLoaded(std::string_view name) const {
    return std::ranges::any_of(LiveScenes(), [name](Object* scene) { return scene->name == name && scene->Active(); });
}

void Scenes::Advance(const std::function<bool()>& prepared) {
    if (!restartWith_.empty()) {
        World::Get().Clear();
        Time::SetScale(1);
        Load(std::exchange(restartWith_, {}))->Allow();
    }
    // Building comes before prepared() is asked, so that the pictures a builder looks up are
    // counted.
    for (const auto& load : loads_) {
        if (!load->scene_) Build(*load);
    }
    const auto next = std::ranges::find_if(loads_, &SceneLoad::Allowed);
    if (next == loads_.end() || !prepared()) return;
    const std::shared_ptr<SceneLoad> load = *next;
    // Off the list before Activate, whose DropLoads would otherwise reset this load's own scene.
    loads_.erase(next);
    Activate(*load);
}

void Scenes::Build(SceneLoad& load) const {
    load.scene_ = std::make_unique<Object>(nullptr, Object::Def{.name = load.name_});
    catalogue_.at(load.name_)(*load.scene_);
}

void Scenes::Activate(SceneLoad& load) {
    if (!load.additive_) {
        DropLoads();
        for (Object* scene : LiveScenes()) scene->Destroy();
        // The old scenes are gone before the new one wakes.
        World::Get().FreeDestroyed();
        activeName_ = load.name_;
        active_ = load.scene_.get();
    }
    ForgetUnusedPictures();
    load.done_ = true;
    World::Get().Activate(std::move(load.scene_));
}

}  // namespace zomilo
