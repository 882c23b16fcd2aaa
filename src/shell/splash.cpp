/*
 * Builds the boot scene's splash and leads from it to the main menu. BuildSplash sets up a stage
 * with its camera off and adds LoadMMU, which switches the camera on, times the splash and
 * requests the menu. After that request it starts the load of the game state, which the scene
 * change in turn waits for behind its closed curtain.
 */
#include "shell/splash.h"

#include "core/global_control.h"
#include "engine/runtime.h"
#include "persistence/apple_managers.h"
#include "persistence/play_cloud_data_manager.h"
#include "runs/marble_creator.h"
#include "shell/scene_change_controller.h"
#include "shell/stage.h"

namespace zomilo {
namespace {

const Sheet kArt{"shell/splash"};

// Seconds.
constexpr float kCameraDelay = 0.05f;
constexpr float kNumbersDelay = 0.1f;
constexpr float kSplashTime = 1;

constexpr int kSlowFrameRate = 60;
constexpr float kSlowFrameTime = 1.0f / kSlowFrameRate;

constexpr Vec2 kWellPosition{0, -0.6f};
constexpr Vec2 kNamePosition{0, -1.75f};

// The maker's mark: a spring that throws up a marble.
void SpawnMark(Object& parent) {
    Object& jet = SpawnSprite(parent, {.sprite = kArt["jet"]}, kWellPosition).object();
    Object& marble = SpawnSprite(parent, {.sprite = kArt["marble"]}).object();
    SpawnSprite(parent, {.sprite = kArt["well"]}, kWellPosition);
    // The clip lasts as long as the splash, and its last movement, the marble's fall from 2.5 to
    // 1.85, ends at 0.85 s. A longer animation would run into the closing curtain.
    AddClip(parent, {.length = kSplashTime,
                     .tracks = {
                         track::Size(jet, {{0, 0}, {0.35f, 1, Ease::outBack}}),
                         track::Size(marble, {{0.05f, 0}, {0.25f, 1, Ease::out}}),
                         track::Y(marble, {{0.05f, -0.4f}, {0.35f, 2.5f, Ease::out}, {0.85f, 1.85f, Ease::outBounce}}),
                         track::Opacity(parent, {{0, 0}, {0.12f, 1}}),
                     }});
}

// The first floating numbers are shown once where nobody sees them, so that none stutters in a minigame.
void WarmUpMarbleNumbers(Vec2 position, float z) {
    marbleCreator->GetMarbleNumbers().object().SetPosition(position, z);
}

}  // namespace

void BuildSplash(Object& scene) {
    Object& cam = AddStage(scene, kInk).camera.object();
    cam.SetActive(false);
    Object& splash = cam.Spawn({.name = "Splash"});
    SpawnMark(splash);
    TextLabel& name = splash.Spawn({.name = "Name", .position = kNamePosition}).Add<TextLabel>({.size = 0.9f});
    // LoadMMU sits on the scene and not under the camera, because it is what switches the camera
    // on.
    scene.Add<LoadMMU>(cam, name);
}

void LoadMMU::Awake() {
    Invoke(kCameraDelay, &LoadMMU::ActivateCamera);
    Invoke(kNumbersDelay, &LoadMMU::ActivateNumbers);
}

void LoadMMU::ActivateCamera() {
    cam.SetActive(true);
    cameraActivated = true;
}

void LoadMMU::ActivateNumbers() { WarmUpMarbleNumbers({10, 10}, 10); }

void LoadMMU::Update() {
    if (!cameraActivated) return;
    // The first frame with the camera on does this once, before the splash time starts to count.
    if (!std::exchange(announced_, true)) Announce();

    if (timer >= kSplashTime && !end) {
        end = true;
        // This is set before the request, so that the curtain's next opening, the one onto the
        // menu, starts the music.
        sceneChangeController->initialPlayMenuMusic = true;
        ResolveFramerate();
        sceneChangeController->LoadAndChangeSceneWaitForAndroidCloud("MMU", CurtainType::title);
    }
    timer += Time::Delta();

    // The menu's curtain does not open until globalControl reports its data loaded, so this must
    // go on being checked after the request. The flag keeps the load from starting twice.
    if (end && !initialDataLoadCalled && playCloudDataManager->defaultSaveLoaded && icloudManager->initialDataLoaded) {
        initialDataLoadCalled = true;
        globalControl->InitialLoadData();
    }
    deltaTimes.push_back(Application::Get().displayFrameTime);
}

void LoadMMU::Announce() {
    WarmUpMarbleNumbers({0, -1000}, 0);
    creditsText.text = "Quellbrindar";
    Log("zmo- GAME STARTS {}", globalControl->version);
    sceneChangeController->currentScene = kSplashScene;
}

// A device that has not managed one frame in time is not asked for more.
void LoadMMU::ResolveFramerate() const {
    const auto slow = [](float deltaTime) { return deltaTime > kSlowFrameTime; };
    // One frame of 1/60 s or less is enough to leave the rate alone. The list is not empty here,
    // since the timer needs earlier frames to reach a second, and each of them added its time.
    if (std::ranges::all_of(deltaTimes, slow)) Application::Get().targetFrameRate = kSlowFrameRate;
}

}  // namespace zomilo
