/*
 * Runs a scene change as a chain of flags that Update moves forward over several frames. A request
 * starts the load and closes the curtain; then a pause runs out, the marbles are cleared, the held
 * scene is let in, and the curtain opens once a new drawing plane is found. TransitionEnd gives
 * the input back or takes up a request that waited. Manual curtains share the same flags and pause
 * timer, but start no load themselves.
 */
#include "shell/scene_change_controller.h"

#include "core/global_control.h"
#include "engine/runtime.h"
#include "persistence/apple_managers.h"
#include "persistence/play_cloud_data_manager.h"
#include "runs/marble_creator.h"
#include "shell/console_controller.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/pause_controller.h"
#include "shell/stage.h"

namespace zomilo {
namespace {

// All in seconds.
constexpr float kShortestManualPause = 0.25f;
// For a curtain that was told to close while it was opening.
constexpr float kReclosingPause = 0.25f;
constexpr float kCloudPatience = 10;
constexpr float kMenuMusicDelay = 0.1f;

bool IsMenu(std::string_view scene) { return scene == "MMU" || scene == "SUR" || scene == "COL" || scene == "SET"; }

const char* Word(bool flag) { return flag ? "True" : "False"; }

}  // namespace

SceneChangeController::SceneChangeController()
    : transitionController(SpawnFieldOverlay(object(), "Curtain").Add<TransitionController>()) {}

void SceneChangeController::Awake() {
    if (!sceneChangeController) sceneChangeController = this;
}

// ---- Requests

void SceneChangeController::LoadAndChangeScene(std::string scene, CurtainType transitionType, float pause) {
    if (transitioning) {
        // LeaveClosedCurtain takes this up if the curtain is still shut, and TransitionEnd does if
        // it is already opening.
        pending_ = Request{std::move(scene), transitionType, pause};
        return;
    }
    activateOnTransitionClosed = true;
    LoadSceneInBackground(std::move(scene));
    transitionController.ResetTransitionTriggers();
    ManualTransitionIn(transitionType);
    pauseTimer = pause;
}

void SceneChangeController::LoadAndChangeSceneWaitForAndroidCloud(std::string scene, CurtainType transitionType,
                                                                  float pause) {
    waitForAndroidCloud1 = true;
    LoadAndChangeScene(std::move(scene), transitionType, pause);
}

void SceneChangeController::ManualTransitionInOut(CurtainType transitionType, float pause) {
    manualInOut = true;
    ManualTransitionIn(transitionType);
    // Unlike a scene change's pause, this one runs from the call, because Update counts it down
    // without asking whether the curtain has closed. The minimum keeps the opening from cutting
    // into the closing: a pause of 0 becomes 0.25, a pause of 1 stays 1.
    pauseTimer = std::max(pause, kShortestManualPause);
}

void SceneChangeController::ManualTransitionInOutAndroidCloud2(CurtainType transitionType, float pause) {
    waitForAndroidCloud2 = true;
    ManualTransitionInOut(transitionType, pause);
}

void SceneChangeController::ManualTransitionIn(CurtainType transitionType) {
    transitioning = true;
    inTransition = true;
    transitionController.UpdateTransitionType(transitionType);
    transitionController.Close();
}

void SceneChangeController::ManualTransitionOut() {
    transitioning = true;
    inTransition = false;
    outTransition = true;
    transitionController.Open();
    // The input stays off until TransitionEnd finds neither a new closing nor a waiting request.
    globalInput->gameInputActive = false;
    if (std::exchange(initialPlayMenuMusic, false)) Invoke(kMenuMusicDelay, &SceneChangeController::PlayMenuMusic);
}

std::shared_ptr<SceneLoad> SceneChangeController::LoadSceneInBackground(std::string scene) {
    loadingScene = scene;
    // Each load needs the marbles cleared anew, so AdvanceActivation spends a frame on that before
    // letting the scene in.
    marblesResetted = false;
    return async = Scenes::Get().Load(std::move(scene));
}

std::shared_ptr<SceneLoad> SceneChangeController::DirectlyLoadSceneInBackground(std::string scene) {
    pauseTimer = 0;
    return LoadSceneInBackground(std::move(scene));
}

void SceneChangeController::ActivateScene() {
    activateOnTransitionClosed = false;
    // A load is let in only once. Without this check a second call would move the emptied
    // loadingScene into currentScene.
    if (!async || async->Allowed()) return;
    async->Allow();
    // The names move up by one: with "splash" current and "MMU" loading, previousScene becomes
    // "splash", currentScene "MMU" and loadingScene empty.
    previousScene = std::exchange(currentScene, std::exchange(loadingScene, {}));
    pauseController->exiting = false;
    pausableScene = !IsMenu(currentScene);
    countTime = currentScene != "SET";
}

void SceneChangeController::TransitionEnd() {
    outTransition = false;
    // The curtain was told to close while it was still opening. The end of that opening then
    // counts as the closed state, and activation may go on after a short pause.
    if (inTransition) {
        inTransition = false;
        activateOnTransitionClosed = true;
        pauseTimer = kReclosingPause;
    } else if (const std::optional<Request> request = std::exchange(pending_, {})) {
        // This has to be cleared first, or LoadAndChangeScene would merely store the request
        // again.
        transitioning = false;
        LoadAndChangeScene(request->scene, request->transitionType, request->pause);
    } else {
        transitioning = false;
        globalInput->gameInputActive = true;
    }
    transitionOutIn2Frames = false;
    transitionOutNextFrame = false;
}

void SceneChangeController::RestartGame() { Scenes::Get().Restart(kBootScene); }

// ---- The frame

void SceneChangeController::Update() {
    if (countTime) globalControl->CountPlayTime();

    // As long as the start-up load is awaited the activation branch is not reached, so a scene's
    // pause begins to count only afterwards.
    if (transitioning && waitForAndroidCloud1) {
        WaitForStartUp();
    } else if (ReadyToActivate()) {
        if (Pausing()) return;
        AdvanceActivation();
    }
    if (manualInOut) {
        if (Pausing()) return;
        AdvanceManualCurtain();
    }
    // This is checked before the search for the plane, so a plane found in this frame opens the
    // curtain in the next one.
    if (transitionOutNextFrame) LeaveClosedCurtain();
    if (transitionOutIn2Frames && async && async->Done()) WatchForRenderPlane();
}

bool SceneChangeController::ReadyToActivate() const {
    return transitioning && activateOnTransitionClosed && !inTransition && !outTransition;
}

// The frame that uses up the rest still counts as paused. With 0.25 s left and frames of 0.1 s,
// three calls return true and the fourth returns false.
bool SceneChangeController::Pausing() {
    if (pauseTimer <= 0) return false;
    pauseTimer -= Time::Delta();
    return true;
}

// The timer only decides when the console appears. The wait has no time limit: it ends when all
// three loads report that they are done.
void SceneChangeController::WaitForStartUp() {
    waitForAndroidCloudTimer += Time::Delta();
    if (waitForAndroidCloudTimer > kCloudPatience && !consoleActivated) ActivateConsole();

    if (playCloudDataManager->defaultSaveLoaded && globalControl->initialDataLoaded &&
        icloudManager->initialDataLoaded) {
        waitForAndroidCloud1 = false;
        if (consoleActivated) DisableConsole();
    }
}

// The marbles get a frame to go before the scene that they fly in does.
void SceneChangeController::AdvanceActivation() {
    if (!marblesResetted) return ResetMarbles();
    transitionOutIn2Frames = true;
    ActivateScene();
}

void SceneChangeController::AdvanceManualCurtain() {
    // Asked for during another curtain, it lets that one finish its opening or its load first.
    if ((outTransition && inTransition) || (async && !async->Done())) return;
    // The flag manualInOut is still set here, so the question is asked again every frame until the
    // cloud's data is there.
    if (waitForAndroidCloud2 && !playCloudDataManager->initialDataLoaded) return;
    manualInOut = false;
    waitForAndroidCloud2 = false;
    ManualTransitionOut();
}

// A request that came in meanwhile is carried out at once, without opening in between.
void SceneChangeController::LeaveClosedCurtain() {
    transitionOutNextFrame = false;
    // With a request waiting, the search for a plane goes on, now for the plane of the scene let
    // in below.
    transitionOutIn2Frames = pending_.has_value();
    if (!pending_) return ManualTransitionOut();
    // Only the scene's name is used. The curtain is already closed, so the request's curtain type
    // and pause have no effect here.
    LoadSceneInBackground(std::exchange(pending_, {})->scene);
    ResetMarbles();
    ActivateScene();
}

void SceneChangeController::WatchForRenderPlane() {
    Object* foundRenderPlane = FindWithTag(Tag::renderPlane);
    // The plane of the scene being left may still be found. Only one that differs from the last
    // one seen shows that the new scene is there.
    if (!foundRenderPlane || foundRenderPlane == renderPlane) return;
    renderPlane = foundRenderPlane;
    transitionOutIn2Frames = false;
    transitionOutNextFrame = true;
}

void SceneChangeController::ResetMarbles() {
    marblesResetted = true;
    marbleCreator->ResetMarbles();
}

void SceneChangeController::ActivateConsole() {
    PlayCloudDataManager& cloud = *playCloudDataManager;
    cloud.ManageAbortAuthentication();
    // WaitForStartUp tests this flag, which keeps the console from being opened again each frame
    // and tells it later that there is one to close.
    consoleActivated = true;
    globalControl->ActivateConsole();

    const std::string flags = fmt::format("Waiting for cloud. defaultLoaded: {} - initialData: {} - iCloud: {} _ ",
                                          Word(cloud.defaultSaveLoaded), Word(globalControl->initialDataLoaded),
                                          Word(icloudManager->initialDataLoaded));
    for (const std::string& line : {flags, cloud.log}) {
        consoleController->AddText(line);
        Log("{}", line);
    }
}

void SceneChangeController::DisableConsole() {
    consoleActivated = false;
    globalControl->DisableConsole();
}

void SceneChangeController::PlayMenuMusic() { globalAudio->PlayMainMenuMusicWithIntro(); }

}  // namespace zomilo
