#pragma once

#include <filesystem>
#include <string_view>

#include "engine/system/application.h"

// How the folder-backed clients keep achievements: an empty file for each that is unlocked.

namespace zomilo {

inline std::filesystem::path AchievementFile(const std::filesystem::path& folder, std::string_view id) {
    return folder / "achievements" / id;
}

inline bool HasAchievement(const std::filesystem::path& folder, std::string_view id) {
    return Application::Get().Files().Exists(AchievementFile(folder, id));
}

inline bool WriteAchievement(const std::filesystem::path& folder, std::string_view id) {
    FileSystem& files = Application::Get().Files();
    const std::filesystem::path file = AchievementFile(folder, id);
    return files.Exists(file) || (files.CreateFolder(file.parent_path()) && files.Write(file, ""));
}

}  // namespace zomilo
