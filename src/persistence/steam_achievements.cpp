/*
 * Passes achievements from the game's flags to the store and takes the store's own record of them
 * back. AchievementsController marks what is earned, and Update sends what is not yet achieved and
 * asks the store to keep it. Both sides go by index, so m_Achievements and kAchievementFlags must
 * stay in the same order.
 */
#include "persistence/steam_achievements.h"

#include "core/global_control.h"
#include "engine/runtime.h"
#include "persistence/steam_manager.h"

namespace zomilo {

SteamStatsAndAchievements::~SteamStatsAndAchievements() {
    // The callbacks set in OnEnable hold this object's address, so they are replaced with empty
    // ones before it goes.
    if (!listening_) return;
    client_.OnUserStatsReceived({});
    client_.OnUserAchievementStored({});
}

void SteamStatsAndAchievements::OnEnable() {
    if (!SteamManager::Initialized()) return;
    m_GameID = client_.GetGameId();
    client_.OnUserStatsReceived([this](const auto& stats) { OnUserStatsReceived(stats); });
    client_.OnUserAchievementStored([this](const auto& stored) { OnAchievementStored(stored); });
    listening_ = true;
    m_bRequestedStats = false;
}

void SteamStatsAndAchievements::Update() {
    if (!SteamManager::Initialized()) return;
    // Asked again in each frame until the client accepts the request.
    if (!m_bRequestedStats) m_bRequestedStats = client_.RequestCurrentStats();

    for (std::size_t i = 0; i < m_Achievements.size(); ++i) {
        Achievement& achievement = m_Achievements[i];
        // Marking it achieved below keeps it from being sent again in the next frame.
        if (!achievement.earned || achievement.m_bAchieved) continue;
        achievement.m_bAchieved = true;
        client_.SetAchievement(kAchievementFlags[i].name);
        m_bStoreStats = true;
    }
    // One call covers all that was set in this frame. When it fails, the flag stays set and the
    // next frame tries again.
    if (m_bStoreStats) m_bStoreStats = !client_.StoreStats();
}

void SteamStatsAndAchievements::OnUserStatsReceived(const StoreClient::UserStatsReceived& stats) {
    if (stats.game != m_GameID) return;
    if (stats.result != StoreClient::kResultOk) return Log("RequestStats - failed, {}", stats.result);

    Log("Received stats and achievements from Steam\n");
    for (std::size_t i = 0; i < m_Achievements.size(); ++i) {
        const std::string_view id = kAchievementFlags[i].name;
        const std::optional<bool> achieved = client_.GetAchievement(id);
        if (!achieved) {
            Log("SteamUserStats.GetAchievement failed for Achievement {}\nIs it registered in the Steam Partner site?",
                id);
            continue;
        }
        // The store's answer overrides the local mark. If an earned achievement comes back as not
        // achieved, the next Update sends it again.
        m_Achievements[i].m_bAchieved = *achieved;
        m_Achievements[i].m_strName = client_.GetAchievementDisplayAttribute(id, "name");
        m_Achievements[i].m_strDescription = client_.GetAchievementDisplayAttribute(id, "desc");
    }
}

void SteamStatsAndAchievements::OnAchievementStored(const StoreClient::UserAchievementStored& stored) const {
    if (stored.game != m_GameID) return;
    // A maximum of zero means a full unlock; progress of 3 out of 10 takes the other branch and
    // logs "(3,10)".
    if (stored.maxProgress == 0) {
        Log("Achievement '{}' unlocked!", stored.name);
    } else {
        Log("Achievement '{}' progress callback, ({},{})", stored.name, stored.currentProgress, stored.maxProgress);
    }
}

void AchievementsController::Awake() { achievementsController = this; }

void AchievementsController::UnlockAchievements() {
    if (!globalControl->steam) return;
    for (std::size_t i = 0; i < kAchievementFlags.size(); ++i) {
        // Flags that are set are passed on at every call, not just when they change.
        if (globalControl->*kAchievementFlags[i].flag) m_StatsAndAchievements.Earn(i);
    }
}

}  // namespace zomilo
