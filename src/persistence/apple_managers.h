#pragma once

#include "engine/runtime.h"
#include "persistence/login_status.h"

// The places of the Apple builds' cloud managers. They connect to nothing and only open the start-up gates.

namespace zomilo {

class iCloudManager : public Component {
  public:
    // Start-up gate: true once the game state exists.
    bool initialDataLoaded = false;

    void Initialize();

  private:
    void Awake() override;
    void Start() override { Initialize(); }
};

inline Ref<iCloudManager> icloudManager;

class GameCenterManager : public Component {
  public:
    LoginStatus loginStatus = LoginStatus::pending;
    // The start-up gates, as in PlayCloudDataManager.
    bool defaultSaveLoaded = false;
    bool initialDataLoaded = false;

    void Authenticate() { GoOffline(); }
    void ProcessAuthentication(bool success);
    void ManageAbortAuthentication();
    void UnlockAchievements() {}

  private:
    void Awake() override;
    void Start() override { Authenticate(); }

    void GoOffline();

    bool authenticationFinished = false;
    bool abortAuthentication = false;
};

inline Ref<GameCenterManager> gameCenterManager;

}  // namespace zomilo
