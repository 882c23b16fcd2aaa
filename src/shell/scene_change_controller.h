#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/world/scenes.h"
#include "shell/transition_controller.h"

namespace zomilo {

// The scene that holds the root object, and what `currentScene` calls it.
inline constexpr const char* kBootScene = "_Initial";
inline constexpr const char* kSplashScene = "splash";

// Changes scenes behind the curtain: it closes, the new scene loads and comes alive, and the curtain opens once that
// scene's drawing plane exists (shell/stage.h). Its pauses are seconds of game time.
class SceneChangeController final : public Component {
  public:
    SceneChangeController();

    // From any request until the curtain is open again with nothing pending.
    bool transitioning = false;
    // While it closes, and while it opens.
    bool inTransition = false;
    bool outTransition = false;

    std::string previousScene;
    std::string currentScene;
    // The scene that is being held back, if any.
    std::string loadingScene;
    // The pause menu may open.
    bool pausableScene = false;
    // The curtain's next opening starts the menu music.
    bool initialPlayMenuMusic = false;

    // `pause` passes behind the closed curtain. While a curtain runs the request waits, in place of any earlier one.
    void LoadAndChangeScene(std::string scene, CurtainType transitionType, float pause = 0);
    // The same, but the scene is also held back until the start-up load has finished.
    void LoadAndChangeSceneWaitForAndroidCloud(std::string scene, CurtainType transitionType, float pause = 0);

    // Closes the curtain, which takes less than 1/6 s, and opens it `pause` after the call, but 0.25 s at the least.
    void ManualTransitionInOut(CurtainType transitionType, float pause = 0);
    // The same, but it also stays closed until the cloud's start-up pass is over.
    void ManualTransitionInOutAndroidCloud2(CurtainType transitionType, float pause = 0);
    void ManualTransitionIn(CurtainType transitionType);
    void ManualTransitionOut();

    // Both load a scene without a curtain and hold it back. The second also drops what is left of a pause.
    std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string scene);
    std::shared_ptr<SceneLoad> DirectlyLoadSceneInBackground(std::string scene);
    // Lets the held scene come alive as soon as the curtain is closed, and then opens the curtain.
    void ActivateOnTransitionClosed() { activateOnTransitionClosed = true; }
    // Lets the held scene come alive now, and makes it the current one.
    void ActivateScene();

    // The curtain has opened.
    void TransitionEnd();
    // Destroys everything, this service too, and starts over from the boot scene.
    void RestartGame();

  private:
    struct Request {
        std::string scene;
        CurtainType transitionType;
        float pause;
    };

    void Awake() override;
    void Update() override;

    bool ReadyToActivate() const;
    void WaitForStartUp();
    // True, and counts it down, while a pause is left.
    bool Pausing();
    void AdvanceActivation();
    void AdvanceManualCurtain();
    void LeaveClosedCurtain();
    void WatchForRenderPlane();

    void ResetMarbles();
    void ActivateConsole();
    void DisableConsole();
    void PlayMenuMusic();

    TransitionController& transitionController;
    std::shared_ptr<SceneLoad> async;
    std::optional<Request> pending_;
    float pauseTimer = 0;

    bool activateOnTransitionClosed = false;
    bool marblesResetted = false;
    // The held scene has been let in, and its drawing plane is awaited.
    bool transitionOutIn2Frames = false;
    // The plane is there.
    bool transitionOutNextFrame = false;
    Ref<Object> renderPlane;

    bool manualInOut = false;
    // The boot's scene change waits for the start-up load.
    bool waitForAndroidCloud1 = false;
    // A manual curtain waits for the cloud.
    bool waitForAndroidCloud2 = false;
    float waitForAndroidCloudTimer = 0;
    bool consoleActivated = false;

    // The current scene counts as play time.
    bool countTime = false;
};

inline Ref<SceneChangeController> sceneChangeController;

}  // namespace zomilo
