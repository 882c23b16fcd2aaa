#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/game.h"
#include "engine/draw/renderer.h"
#include "engine/system/virtual_display.h"
#include "platform/sdl_rasterizer.h"
#include "platform/software_canvas.h"
#include "playtest/temporary_folder.h"

namespace zomilo {

// What a player can press.
enum class Button { left, right, accept, cancel, exit, start };

// The real game without a window or a sound card, on a virtual clock. Playtest and the tests drive it through its
// devices, and read the services where they need to. One exists at a time.
class Session {
  public:
    struct Options {
        GameOptions game;
        // The persistent data folder; a throwaway one if empty.
        std::filesystem::path data;
        // It is only the working folder, taken for want of a usable one.
        bool dataIsFallback = false;
        glm::ivec2 screen{540, 960};
        // In place of the real files; must outlive the session.
        FileSystem* files = nullptr;
    };

    Session() : Session(Options()) {}
    explicit Session(Options options);

    // ---- Time

    void Step(int frames = 1);
    // Rounded to whole frames.
    void Wait(float seconds) { Step(FramesIn(seconds)); }
    // False if the time ran out first.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, float seconds = 60);
    static int FramesIn(float seconds) { return int(std::lround(seconds * Time::kFramesPerSecond)); }
    // As the computer sleeps that long, or the process is stopped: the boot clock, which is the real one otherwise,
    // goes on, and no frame runs. Any thread may call it.
    void Sleep(float seconds);

    // ---- Scenes

    // Runs until the scene is current and the curtain is open.
    [[nodiscard]] bool Until(std::string_view scene, float seconds = 60);
    // Runs to the main menu, and until it takes input.
    [[nodiscard]] bool Boot();
    // From the main menu (booting first if need be) or another Enter: changes to a minigame behind the curtain, and
    // returns when it is open. The level stays as given, hits reset the minigame as in a normal run, and no other
    // scene follows. Without a skin, the minigame chooses as always; kNoSkin is the plain look.
    [[nodiscard]] bool Enter(const std::string& code, int level, std::optional<int> skin = {});
    // Changes the level that Enter holds.
    void PinLevel(int level);

    // ---- Devices

    void Hold(Button button, bool held = true);
    void Release(Button button) { Hold(button, false); }
    // Holds it for two frames, then runs two more.
    void Press(Button button);
    // One finger, in pixels from the top left. Touching again moves it.
    void TouchAt(Vec2 pixel);
    void LiftAt(Vec2 pixel);
    void Tap(Vec2 pixel);
    void SetFocus(bool focused) { game_.GetEngine().SetFocus(focused); }
    // As closing the window does: the game's last call, after which it is not stepped again.
    void Close() { game_.GetEngine().Shutdown(); }
    // Left, right, both or neither, for random stretches, from a generator of its own.
    void PlayRandomly(float seconds);
    VirtualDisplay& GetDisplay() { return display_; }

    // ---- Pictures

    // The whole screen, as it is now.
    const Image& Draw();
    // The square of the play field alone.
    Image DrawField();
    bool Shot(const std::filesystem::path& file) { return SavePng(Draw(), file); }
    Renderer& GetRenderer();
    void ForgetPictures() { studio_.reset(); }

    // Error lines logged since the session began.
    int Errors() const { return LoggedErrors() - errorsBefore_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

  private:
    // Saves need not outlast a power cut here, and waiting for the disk would be most of a test's time.
    class UnflushedFiles final : public FileSystem {
        bool Flush(int) override { return true; }
    };

    class LevelPin;

    // Made when the first picture is wanted.
    struct Studio {
        SoftwareCanvas canvas;
        SdlRasterizer rasterizer;
        Renderer renderer{canvas, rasterizer, 0};
    };

    Vec2 FromTopLeft(Vec2 pixel) const { return {pixel.x, float(display_.size.y) - pixel.y}; }

    int errorsBefore_ = LoggedErrors();
    // What the boot clock is ahead of the real one, in nanoseconds. Shared with the clock, which a folder's thread may
    // hold after the session's end.
    std::shared_ptr<std::atomic<std::int64_t>> slept_ = std::make_shared<std::atomic<std::int64_t>>(0);
    TemporaryFolder throwaway_;
    std::filesystem::path dataFolder_;
    UnflushedFiles files_;
    VirtualDisplay display_;
    Generator random_;
    Game game_;
    Ref<LevelPin> pin_;
    std::unique_ptr<Studio> studio_;
};

}  // namespace zomilo
