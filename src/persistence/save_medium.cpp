/*
 * Keeps named save files in a device folder or in the store's remote storage behind one set of
 * calls. LocalSaves puts its folder before the name and hands the call to the file system, while
 * RemoteSaves goes through the SteamManager instance. The shared helpers are built on those
 * virtual calls: Fetch on Read and Exists, KeepOldOnce on Fetch, FreeName and Write.
 */
#include "persistence/save_medium.h"

#include "engine/runtime.h"
#include "persistence/steam_manager.h"

namespace zomilo {
namespace {

// One failed read must not cost a profile.
constexpr int kReadAttempts = 3;

}  // namespace

SaveMedium::Contents SaveMedium::Fetch(const std::string& name) {
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (std::optional<std::string> bytes = Read(name)) return {.exists = true, .bytes = std::move(bytes)};
    }
    return {.exists = Exists(name)};
}

// Ends at the first name that is free, also on a medium out of reach, whose look-ups say that none is taken.
std::string SaveMedium::FreeName(const std::string& name, std::string_view reason) {
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.{}{}", name, reason, number);
        if (!Taken(candidate)) return candidate;
    }
}

bool SaveMedium::KeepOldOnce(const std::string& name, std::string_view bytes) {
    for (int number = 1;; ++number) {
        const Contents old = Fetch(fmt::format("{}.old{}", name, number));
        // Remote storage out of reach reports every name as existing, so without the Reachable
        // check this loop would never end.
        if (!old.exists || !Reachable()) break;
        // A copy that exists but does not read has no bytes and so never matches; the search goes
        // on to the next number.
        if (old.bytes == bytes) return true;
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

bool RemoteSaves::Reachable() { return SteamManager::RemoteStorageReachable(); }

bool RemoteSaves::Exists(const std::string& name) { return SteamManager::s_instance->FileExists(name); }

SaveMedium::Contents RemoteSaves::Fetch(const std::string& name) {
    Contents contents;
    contents.bytes = SteamManager::s_instance->LoadCloudData(name, &contents.exists);
    // Asked after the read, because a read that fails can itself put remote storage out of reach.
    contents.exists = contents.exists || !Reachable();
    return contents;
}

std::optional<std::string> RemoteSaves::Read(const std::string& name) {
    return SteamManager::s_instance->LoadCloudData(name);
}

bool RemoteSaves::Write(const std::string& name, std::string_view bytes) {
    return SteamManager::s_instance->SaveCloudData(name, bytes);
}

bool RemoteSaves::Rename(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = Read(from);
    // The old name is removed only once the new one is written. If that removal fails, the result
    // is false and both names hold the bytes.
    return bytes && Write(to, *bytes) && Remove(from);
}

bool RemoteSaves::Remove(const std::string& name) { return SteamManager::s_instance->DeleteCloudData(name); }

}  // namespace zomilo
