/*
 * Two managers publish themselves in Awake and report through flags how far loading and signing in
 * have come.
 */
#include "persistence/apple_managers.h"

#include "core/global_control.h"
#include "engine/runtime.h"

namespace zomilo {
namespace {

constexpr float kRetrySeconds = 0.1f;

}  // namespace

void iCloudManager::Awake() { icloudManager = this; }

void iCloudManager::Initialize() {
    if (globalControl) {
        initialDataLoaded = true;
    } else {
        // Tries again every 0.1 seconds until the global control exists.
        Invoke(kRetrySeconds, &iCloudManager::Initialize);
    }
}

void GameCenterManager::Awake() { gameCenterManager = this; }

void GameCenterManager::ProcessAuthentication(bool success) {
    // After an abort the player is already offline, so a late answer must not change the status.
    if (abortAuthentication) return;
    if (success) {
        Log("iAuth success-");
        loginStatus = LoginStatus::signedIn;
    } else {
        Log("iAuth fail-");
        GoOffline();
    }
    authenticationFinished = true;
}

void GameCenterManager::ManageAbortAuthentication() {
    if (authenticationFinished) return;
    Log("iAbort auth-");
    abortAuthentication = true;
    GoOffline();
}

void GameCenterManager::GoOffline() {
    loginStatus = LoginStatus::offline;
    // Offline, both loads count as done although nothing was fetched.
    defaultSaveLoaded = initialDataLoaded = true;
}

}  // namespace zomilo
