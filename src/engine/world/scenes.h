#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/current.h"
#include "engine/world/object.h"

namespace zomilo {

// Fills a scene's root object.
using SceneBuilder = std::function<void(Object& scene)>;
using SceneCatalogue = std::map<std::string, SceneBuilder, std::less<>>;

// A scene on its way in. It is built at the start of the next frame and its pictures are prepared in the background;
// it comes alive at the start of the first frame on which it is both prepared and allowed.
class SceneLoad {
  public:
    const std::string& Name() const { return name_; }
    void Allow() { allowed_ = true; }
    bool Allowed() const { return allowed_; }
    // Its scene has come alive. A load that was dropped is never done.
    bool Done() const { return done_; }

  private:
    friend class Scenes;

    std::string name_;
    bool additive_ = false;
    bool allowed_ = false;
    bool done_ = false;
    std::unique_ptr<Object> scene_;
};

class Scenes : public Current<Scenes> {
  public:
    explicit Scenes(SceneCatalogue catalogue) : catalogue_(std::move(catalogue)) {}
    ~Scenes();

    // Both hold the scene back until Allow(). An unknown name is logged and its load is never done.
    // In place of every live scene; drops the loads that are waiting.
    std::shared_ptr<SceneLoad> Load(std::string name);
    // Beside the live scenes; dropped if they are replaced first.
    std::shared_ptr<SceneLoad> LoadAdditive(std::string name);
    // Destroys a live scene.
    void Unload(std::string_view name);
    // Before the next frame, destroys everything, the persistent objects too, and starts over with that scene.
    void Restart(std::string name);

    // The scene that last replaced the others.
    const std::string& ActiveName() const { return activeName_; }
    Object& ActiveRoot() const { return *active_; }
    bool IsLoaded(std::string_view name) const;
    const SceneCatalogue& Catalogue() const { return catalogue_; }

    // The engine's step at the start of a frame. `prepared` tells whether the pictures looked up so far are ready.
    void Advance(const std::function<bool()>& prepared);

  private:
    std::shared_ptr<SceneLoad> Request(std::string name, bool additive);
    void Build(SceneLoad& load) const;
    void Activate(SceneLoad& load);
    void DropLoads();

    SceneCatalogue catalogue_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::string restartWith_;
    std::string activeName_;
    Ref<Object> active_;
};

}  // namespace zomilo
