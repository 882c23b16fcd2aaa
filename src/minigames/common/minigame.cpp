/*
 * Builds the parts that every minigame scene shares and runs two components in it. One keeps
 * chosen objects asleep until the difficulty has loaded, the other counts up after a hit and then
 * runs the minigame's own steps. Both poll a flag in Update, so whoever sets it need not call
 * them.
 */
#include "minigames/common/minigame.h"

#include "core/global_control.h"
#include "runs/marble_controller.h"
#include "shell/global_audio.h"
#include "shell/scene_change_controller.h"
#include "shell/stage.h"

namespace zomilo {

bool Transitioning() { return sceneChangeController->transitioning; }

void SceneController::Hold(Component& component) {
    component.SetEnabled(false);
    // Only the address is kept, so the component must outlive the wait.
    components_.push_back(&component);
}

void SceneController::Hold(Object& object) {
    object.SetActive(false);
    objects_.push_back(&object);
}

void SceneController::Start() {
    if (sting_) globalAudio->Play(sting_, volume_, 1, 0);
}

void SceneController::Update() {
    if (!difficultyLoaded && difficulty_.loaded) ActivateDifficultyDependents();
}

void SceneController::ActivateDifficultyDependents() {
    difficultyLoaded = true;
    for (Object* object : objects_) object->SetActive(true);
    for (Component* component : components_) component->SetEnabled(true);
}

void Reset::Update() {
    if (!reset) return;
    timer += Time::Delta();
    // The timer counts on under a curtain, so a reset that falls due there happens in the first
    // frame after it.
    if (timer >= globalControl->minigamesResetTime && !Transitioning()) DoReset();
}

void Reset::DoReset() {
    reset = false;
    timer = 0;
    steps();
    MarbleController::ResetMarblePitch();
}

void DisableByTag(std::initializer_list<Tag> tags) {
    for (const Tag tag : tags) {
        for (Object* object : FindAllWithTag(tag)) object->SetActive(false);
    }
}

Minigame AddMinigame(Object& scene, const DifficultyBase& difficulty, Minigame::Def def) {
    return {
        .code = std::move(def.code),
        .scene = scene,
        .camera = AddStage(scene, def.background).camera,
        .controller = scene.Add<SceneController>(difficulty, def.sting, def.stingVolume),
        .reset = scene.Add<Reset>(),
    };
}

}  // namespace zomilo
