#include "platform/window_loop.h"

#include <chrono>
#include <thread>

#include "engine/draw/renderer.h"
#include "platform/sdl_devices.h"
#include "platform/sdl_rasterizer.h"
#include "platform/sdl_speakers.h"

namespace zomilo {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kStep = 1.0 / Time::kFramesPerSecond;
// After a stall the game makes up for this much at most, and drops the rest.
constexpr double kLongestCatchUp = 5 * kStep;
// A drawn frame takes at least this part of the display's. With vsync the display paces the loop and this never
// bites; without, it keeps the loop from spinning.
constexpr double kShortestFrame = 0.9;
constexpr int kRasterThreads = 3;
// Seconds between the frames that a resting game draws, for a part of the window that another one uncovers.
constexpr double kRestingFrame = 0.5;

Seconds DisplayFrame() {
    const int target = Application::Get().targetFrameRate;
    const int refresh = Screen::Get().CurrentResolution().refreshRate;
    return Seconds(1.0 / (target > 0 ? std::min(target, refresh) : refresh));
}

// Paused behind another window, the game shows the same picture frame after frame, so it is drawn only now and then.
// Logic goes on as ever, for the music, the cloud and the saves, and costs next to nothing.
bool Resting() { return Time::Scale() == 0 && !Application::Get().HasFocus(); }

}  // namespace

void RunInWindow(Engine& engine, SdlWindow& window) {
    SdlDevices devices(engine, window);
    SdlSpeakers speakers;
    SdlRasterizer rasterizer;
    Renderer renderer(window.GetCanvas(), rasterizer, kRasterThreads);
    engine.picturesReady = [&renderer] { return renderer.Prepare(); };

    // Seconds that have passed and that logic has not run yet.
    double owed = kStep;
    Clock::time_point drawn{};
    for (Clock::time_point last = Clock::now(); !Application::Get().Quitting();) {
        const Clock::time_point start = Clock::now();
        const double passed = Seconds(start - std::exchange(last, start)).count();
        Application::Get().displayFrameTime = float(passed);
        owed = std::min(owed + passed, kLongestCatchUp);

        devices.Poll();
        for (; owed >= kStep && !Application::Get().Quitting(); owed -= kStep) {
            engine.Step();
            renderer.Capture();
            speakers.Update(Audio::Get().Voices());
        }
        if (Screen::Get().Height() > 0 && (!Resting() || start - drawn >= Seconds(kRestingFrame))) {
            renderer.Draw(float(owed / kStep));
            window.Present();
            drawn = start;
        }
        std::this_thread::sleep_until(start + DisplayFrame() * kShortestFrame);
    }

    engine.picturesReady = [] { return true; };
    engine.Shutdown();
}

}  // namespace zomilo
