#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <random>

#include "app/game.h"
#include "platform/desktop_host.h"
#include "platform/window_loop.h"

using namespace zomilo;

namespace {

// The signals that end a process unless it catches them and that a terminal (its keys and its hang-up) or a user sends.
// Those of the process's own faults are left as they are.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};

// The process group of the message's box, once it is shown.
volatile std::sig_atomic_t boxGroup = 0;

void EndWithTheBox(int signal) {
    if (boxGroup > 0) kill(-boxGroup, SIGKILL);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// Shows the message in a box until it is closed, or until one of the ending signals, which ends this process at once
// and takes the box with it. SDL may show the box from processes of its own, so it is shown from a process group made
// for it.
void ShowUntilClosed(const char* message) {
    sigset_t ending, before;
    sigemptyset(&ending);
    for (const int signal : kEndingSignals) sigaddset(&ending, signal);
    // Held back until the box's group is known.
    sigprocmask(SIG_BLOCK, &ending, &before);
    const pid_t box = fork();
    if (box == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        setpgid(0, 0);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "zomilo", message, nullptr);
        _exit(EXIT_SUCCESS);
    }
    if (box > 0) {
        // On both sides, so that the group is there whichever runs first.
        setpgid(box, box);
        boxGroup = box;
    }
    struct sigaction end {};
    end.sa_handler = EndWithTheBox;
    for (const int signal : kEndingSignals) sigaction(signal, &end, nullptr);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    while (box > 0 && waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

int main(int, char**) {
    constexpr Build kBuild = Build::ZOMILO_BUILD;
    // A write to a pipe whose reader has gone, a standard error that nobody reads any more, fails as any write can, and
    // the game plays on.
    std::signal(SIGPIPE, SIG_IGN);

    // Never destroyed: a folder's thread that a stalled share holds may still be in it as the program ends.
    static FileSystem& files = *new FileSystem;
    try {
        Host host = DesktopHost(files, "zomilo");
        // Before any window opens, so that a second start shows nothing but its message. The engine takes the folder
        // again, which this process is granted, and lets go of it as it ends.
        const FolderLock dataFolder(host.dataFolder);
        const std::unique_ptr<SdlWindow> window = SdlWindow::Open("zomilo", kBuild == Build::phone);
        if (!window) {
            LogError("zomilo cannot open its window: {}.", SDL_GetError());
            return EXIT_FAILURE;
        }
        Game game(
            std::move(host), *window,
            {.build = kBuild, .seed = std::random_device{}(), .clients = ClientsFromEnvironment(FolderPace::realTime)});
        RunInWindow(game.GetEngine(), *window);
    } catch (const FolderInUse& inUse) {
        // This copy ends as it is, and the one that is running keeps its play.
        constexpr const char* kAlreadyRunning = "zomilo is already running.";
        LogError("{} {}", kAlreadyRunning, inUse.what());
        ShowUntilClosed(kAlreadyRunning);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
