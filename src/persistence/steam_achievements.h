#pragma once

#include <array>
#include <string>

#include "core/progress.h"
#include "engine/runtime.h"
#include "persistence/store_client.h"

namespace zomilo {

// Reports achievements to the store, each once, and keeps storing the stats until the store takes them.
class SteamStatsAndAchievements : public Component {
  public:
    explicit SteamStatsAndAchievements(StoreClient& client) : client_(client) {}
    ~SteamStatsAndAchievements() override;

    // `index` counts through kAchievementFlags.
    void Earn(std::size_t index) { m_Achievements.at(index).earned = true; }

  private:
    struct Achievement {
        std::string m_strName;
        std::string m_strDescription;
        // The game says so; the store knows.
        bool earned = false;
        bool m_bAchieved = false;
    };

    void OnEnable() override;
    void Update() override;

    void OnUserStatsReceived(const StoreClient::UserStatsReceived& stats);
    void OnAchievementStored(const StoreClient::UserAchievementStored& stored) const;

    StoreClient& client_;
    std::array<Achievement, kAchievementFlags.size()> m_Achievements;
    StoreClient::GameId m_GameID = 0;
    bool listening_ = false;
    bool m_bRequestedStats = false;
    bool m_bStoreStats = false;
};

// Hands the game state's achievement flags to the stats object.
class AchievementsController : public Component {
  public:
    explicit AchievementsController(SteamStatsAndAchievements& stats) : m_StatsAndAchievements(stats) {}

    void UnlockAchievements();

  private:
    void Awake() override;

    SteamStatsAndAchievements& m_StatsAndAchievements;
};

inline Ref<AchievementsController> achievementsController;

}  // namespace zomilo
