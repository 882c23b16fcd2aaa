/*
 * Ties the game to the store's client through one component. Awake opens the shared connection and
 * registers the hooks, Update then delivers what the client has queued, and the file calls reach
 * remote storage only while the connection is open. Quitting closes it.
 */
#include "persistence/steam_manager.h"

#include "engine/runtime.h"
#include "persistence/steam_achievements.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {

void SteamManager::Awake() {
    if (s_instance) return object().Destroy();
    s_instance = this;
    // On failure this object stays s_instance, but Initialized() is false, so file calls fail
    // without touching the client.
    if (!connection_.Open()) return;
    client_.OnGameOverlayActivated(OnGameOverlayActivated);
    client_.SetWarningMessageHook(SteamAPIDebugTextHook);
}

void SteamManager::Update() {
    if (Initialized()) client_.RunCallbacks();
}

void SteamManager::OnQuit() { connection_.Close(); }

bool SteamManager::FileExists(std::string_view pchFile) { return Initialized() && client_.FileExists(pchFile); }

std::optional<std::string> SteamManager::LoadCloudData(std::string_view pchFile, bool* exists) {
    const bool there = FileExists(pchFile);
    if (exists) *exists = there;
    if (!there) return std::nullopt;
    return client_.FileRead(pchFile, client_.GetFileSize(pchFile));
}

bool SteamManager::SaveCloudData(std::string_view pchFile, std::string_view pvData) {
    return Initialized() && client_.FileWrite(pchFile, pvData);
}

bool SteamManager::DeleteCloudData(std::string_view pchFile) { return Initialized() && client_.FileDelete(pchFile); }

void SteamManager::SteamAPIDebugTextHook(int /*nSeverity*/, std::string_view text) { Log("Warning: {}", text); }

void SteamManager::OnGameOverlayActivated(bool active) {
    // TogglePause would resume a paused game, hence the check; closing the overlay leaves the
    // pause in place.
    if (active && pauseController && !pauseController->paused && sceneChangeController->pausableScene) {
        pauseController->TogglePause();
    }
}

Object& MakeSteamManager(Object& parent, StoreConnection& connection) {
    Object& service = parent.Spawn({.name = "SteamManager"});
    service.Add<SteamManager>(connection);
    // The inner Add runs first, as the controller is built with a reference to the stats
    // component.
    service.Add<AchievementsController>(service.Add<SteamStatsAndAchievements>(connection.Client()));
    return service;
}

}  // namespace zomilo
