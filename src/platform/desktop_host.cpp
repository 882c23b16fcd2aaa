#include "platform/desktop_host.h"

#include <SDL.h>

#include <ctime>

namespace zomilo {
namespace {

std::filesystem::path TakePath(char* path) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    if (!path) LogError("A folder of the game cannot be found, so the working one is used: {}", SDL_GetError());
    return path ? path : ".";
}

TimeOfDay LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min};
}

}  // namespace

Host DesktopHost(FileSystem& files, const std::string& application) {
    return {
        .files = files,
        .dataFolder = TakePath(SDL_GetPrefPath("", application.c_str())),
        .installFolder = TakePath(SDL_GetBasePath()),
        .localTime = LocalTime,
    };
}

}  // namespace zomilo
