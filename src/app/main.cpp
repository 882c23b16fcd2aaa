#include <SDL.h>

#include <random>

#include "app/game.h"
#include "platform/desktop_host.h"
#include "platform/window_loop.h"

using namespace zomilo;

int main(int, char**) {
    constexpr Build kBuild = Build::ZOMILO_BUILD;

    const std::unique_ptr<SdlWindow> window = SdlWindow::Open("zomilo", kBuild == Build::phone);
    if (!window) {
        LogError("zomilo cannot open its window: {}.", SDL_GetError());
        return EXIT_FAILURE;
    }
    // It outlives the game: a folder's thread that a stalled share holds may still be in it at the end.
    static FileSystem files;
    try {
        Game game(
            DesktopHost(files, "zomilo"), *window,
            {.build = kBuild, .seed = std::random_device{}(), .clients = ClientsFromEnvironment(FolderPace::realTime)});
        RunInWindow(game.GetEngine(), *window);
    } catch (const FolderInUse& inUse) {
        // This copy ends as it is, and the one that is running keeps its play.
        constexpr const char* kAlreadyRunning = "zomilo is already running.";
        LogError("{} {}", kAlreadyRunning, inUse.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "zomilo", kAlreadyRunning, nullptr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
