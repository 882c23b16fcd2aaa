#pragma once

#include <filesystem>
#include <string_view>

#include "engine/system/file_system.h"

// How the folder-backed clients keep achievements: an empty file for each that is unlocked.

namespace zomilo {

inline std::filesystem::path AchievementFile(const std::filesystem::path& folder, std::string_view id) {
    return folder / "achievements" / id;
}

inline bool HasAchievement(FileSystem& files, const std::filesystem::path& folder, std::string_view id) {
    return files.Exists(AchievementFile(folder, id));
}

// A folder that is not there is not made: it may be a share that is not mounted.
inline bool WriteAchievement(FileSystem& files, const std::filesystem::path& folder, std::string_view id) {
    const std::filesystem::path file = AchievementFile(folder, id);
    return files.Exists(file) ||
           (files.Exists(folder) && files.CreateFolder(file.parent_path()) && files.Write(file, ""));
}

}  // namespace zomilo
