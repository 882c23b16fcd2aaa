#include "persistence/save_medium.h"

#include "engine/runtime.h"
#include "persistence/steam_manager.h"

namespace zomilo {

std::string SaveMedium::FreeName(const std::string& name, std::string_view reason) {
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.{}{}", name, reason, number);
        if (!Taken(candidate)) return candidate;
    }
}

bool SaveMedium::KeepOldOnce(const std::string& name, std::string_view bytes) {
    for (int number = 1; Exists(fmt::format("{}.old{}", name, number)); ++number) {
        if (Read(fmt::format("{}.old{}", name, number)) == bytes) return true;
    }
    const std::string aside = FreeName(name, "old");
    if (!Write(aside, bytes)) return false;
    Log("{} is kept as {}", name, aside);
    return true;
}

bool LocalSaves::Exists(const std::string& name) { return files_.Exists(folder_ / name); }

bool LocalSaves::Taken(const std::string& name) { return files_.Taken(folder_ / name); }

std::optional<std::string> LocalSaves::Read(const std::string& name) { return files_.Read(folder_ / name); }

bool LocalSaves::Write(const std::string& name, std::string_view bytes) {
    return files_.WriteAtomically(folder_ / name, bytes);
}

bool LocalSaves::Rename(const std::string& from, const std::string& to) {
    return files_.Move(folder_ / from, folder_ / to);
}

bool LocalSaves::Remove(const std::string& name) { return files_.Delete(folder_ / name); }

bool RemoteSaves::Exists(const std::string& name) { return SteamManager::s_instance->FileExists(name); }

std::optional<std::string> RemoteSaves::Read(const std::string& name) {
    return SteamManager::s_instance->LoadCloudData(name);
}

bool RemoteSaves::Write(const std::string& name, std::string_view bytes) {
    return SteamManager::s_instance->SaveCloudData(name, bytes);
}

bool RemoteSaves::Rename(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = Read(from);
    return bytes && Write(to, *bytes) && Remove(from);
}

bool RemoteSaves::Remove(const std::string& name) { return SteamManager::s_instance->DeleteCloudData(name); }

}  // namespace zomilo
