/*
 * Builds the Host that a desktop run starts from: the folder the game is installed in, the one it
 * saves in, and its clocks. The install folder comes from SDL and the data folder from the
 * environment, and the latter is made on disk before it is handed out. Where either cannot be had,
 * the reason is logged and the working folder stands in.
 */
#include "platform/desktop_host.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <optional>

namespace zomilo {
namespace {

std::filesystem::path TakePath(char* path) {
    // SDL allocated the path, so SDL_free releases it, after the returned path has been built from
    // it.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    if (!path) LogError("A folder of the game cannot be found, so the working one is used: {}", SDL_GetError());
    return path ? path : ".";
}

// As the XDG base directory rules have it: a value that is empty or relative counts as unset.
std::optional<std::filesystem::path> StandardDataFolder(const Environment& environment) {
    const auto absolute = [&environment](const char* variable) -> std::optional<std::filesystem::path> {
        const char* value = environment(variable);
        if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
        return value;
    };
    // With XDG_DATA_HOME unset and HOME=/home/user this gives /home/user/.local/share.
    if (auto data = absolute("XDG_DATA_HOME")) return data;
    if (auto home = absolute("HOME")) return *home / ".local" / "share";
    return std::nullopt;
}

// Makes each folder of the path that is missing, for the user alone, as the system's own data folders are.
bool MakeFolder(const std::filesystem::path& folder) {
    std::filesystem::path made;
    // mkdir makes one level at a time, so /home/user/.local is tried as /, /home, /home/user and
    // then the whole; those already there answer EEXIST.
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
    }
    std::error_code error;
    // EEXIST also comes back for a plain file of that name, so this check decides.
    return std::filesystem::is_directory(made, error);
}

TimeOfDay LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min};
}

}  // namespace

std::chrono::nanoseconds BootTime() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

Host DesktopHost(FileSystem& files, const std::string& application, const Environment& environment) {
    Host host{
        .files = files,
        .installFolder = TakePath(SDL_GetBasePath()),
        .localTime = LocalTime,
        .bootClock = BootTime,
    };
    const std::optional<std::filesystem::path> standard = StandardDataFolder(environment);
    if (standard && MakeFolder(*standard / application)) {
        host.dataFolder = *standard / application;
        return host;
    }
    // With an error code, a working folder that cannot be named does not throw.
    std::error_code error;
    const std::filesystem::path working = std::filesystem::current_path(error);
    LogError("{}, so the game saves in the working folder, {}",
             standard ? fmt::format("{} cannot be made", (*standard / application).string())
                      : "Neither XDG_DATA_HOME nor HOME names a folder",
             error ? "." : working.string());
    host.dataFolder = ".";
    host.dataFolderIsFallback = true;
    return host;
}

}  // namespace zomilo
