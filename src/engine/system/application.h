#pragma once

#include <chrono>
#include <functional>

#include "engine/current.h"
#include "engine/system/file_system.h"

namespace zomilo {

struct TimeOfDay {
    int hour = 12;
    int minute = 0;
};

// The time on a clock that goes on while the process is stopped and while the computer sleeps, from a moment before the
// game started. Any thread may read it, for as long as it holds a copy.
using BootClock = std::function<std::chrono::nanoseconds()>;

// What the engine needs of the machine, besides a display and a sound output.
struct Host {
    FileSystem& files;
    // Where the player's data is kept.
    std::filesystem::path dataFolder;
    // The data folder is only the working one, which was taken for want of a usable one: what else lies in it is the
    // user's own.
    bool dataFolderIsFallback = false;
    // The folder of the installed game.
    std::filesystem::path installFolder;
    std::function<TimeOfDay()> localTime = [] { return TimeOfDay{}; };
    std::function<bool()> internetReachable = [] { return true; };
    BootClock bootClock = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
};

class Application : public Current<Application> {
  public:
    explicit Application(Host host) : host_(std::move(host)) {}

    FileSystem& Files() const { return host_.files; }
    const std::filesystem::path& DataFolder() const { return host_.dataFolder; }
    bool DataFolderIsFallback() const { return host_.dataFolderIsFallback; }
    // The game holds the data folder by its lock, so that no other copy writes there.
    bool HoldsDataFolder() const { return holdsDataFolder_; }
    const std::filesystem::path& InstallFolder() const { return host_.installFolder; }
    TimeOfDay LocalTime() const { return host_.localTime(); }
    bool InternetReachable() const { return host_.internetReachable(); }
    // What is measured on it counts the time that the game stood still, stopped or asleep.
    std::chrono::nanoseconds BootTime() const { return host_.bootClock(); }
    const BootClock& GetBootClock() const { return host_.bootClock; }

    // The game ends after this frame.
    void Quit() { quitting_ = true; }
    bool Quitting() const { return quitting_; }
    bool HasFocus() const { return focused_; }

    // The most frames that are drawn in a second; 0 leaves it to the display. Logic always runs at 60.
    int targetFrameRate = 0;
    // Seconds that the display took over the last frame that it drew.
    float displayFrameTime = 0;

  private:
    friend class Engine;

    Host host_;
    bool holdsDataFolder_ = false;
    bool quitting_ = false;
    bool focused_ = true;
};

}  // namespace zomilo
