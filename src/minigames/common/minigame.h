#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "minigames/common/difficulty.h"

namespace zomilo {

// A curtain is closing, closed or opening: nothing hurts, and as a rule nothing spawns.
bool Transitioning();

// Opens a minigame: its sting, and the start of whatever needs the difficulty.
class SceneController final : public Component {
  public:
    SceneController(const DifficultyBase& difficulty, Sound sting, float volume)
        : difficulty_(difficulty), sting_(sting), volume_(volume) {}

    // Switches these components and objects off now, and on in the first frame in which the difficulty is loaded.
    template <class... Dependents>
    void HoldUntilLoaded(Dependents&... dependents) {
        (Hold(dependents), ...);
    }

    bool difficultyLoaded = false;

  private:
    void Hold(Component& component);
    void Hold(Object& object);
    void Start() override;
    void Update() override;
    void ActivateDifficultyDependents();

    const DifficultyBase& difficulty_;
    Sound sting_;
    float volume_;
    std::vector<Component*> components_;
    std::vector<Object*> objects_;
};

// Puts the scene back a while after a hit.
class Reset final : public Component {
  public:
    // A reset is pending.
    bool reset = false;
    // What this minigame does at a reset, in its order.
    std::function<void()> steps;

    void DoReset();

  private:
    void Update() override;

    float timer = 0;
};

// Deactivates every active object with one of the tags, which hands it back to its pool.
void DisableByTag(std::initializer_list<Tag> tags);

// What every minigame scene has.
struct Minigame {
    struct Def {
        std::string code;
        Color background;
        // None for a scene that opens in silence.
        Sound sting;
        float stingVolume = 1;
    };

    std::string code;
    Object& scene;
    Camera& camera;
    SceneController& controller;
    Reset& reset;
};

// The step after adding the scene's difficulty.
Minigame AddMinigame(Object& scene, const DifficultyBase& difficulty, Minigame::Def def);

}  // namespace zomilo
