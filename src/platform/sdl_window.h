#pragma once

#include <memory>
#include <string>

#include "engine/system/screen.h"
#include "platform/gpu_canvas.h"
#include "platform/software_canvas.h"

struct SDL_Window;

namespace zomilo {

// A resizable window, drawn by the graphics card if there is one and in software if not. Full screen keeps the
// monitor's own mode: a lower resolution of the monitor's shape is drawn as such and enlarged, any other is ignored.
class SdlWindow final : public Display {
  public:
    // Nothing when there is no display; SDL_GetError then says why.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, bool upright);

    explicit SdlWindow(SDL_Window* window);
    SdlWindow(const SdlWindow&) = delete;
    ~SdlWindow() override;

    Canvas& GetCanvas();
    void Present();
    // From the window's own coordinates, as fractions of it from the top left, to pixels from the lower left.
    Vec2 ToPixels(Vec2 fraction) const;
    Vec2 SizeInPoints() const;

    glm::ivec2 Size() const override;
    bool Fullscreen() const override;
    void SetResolution(int width, int height, bool fullscreen) override;
    Resolution CurrentMode() const override;
    std::vector<Resolution> Modes() const override;
    Orientation DeviceOrientation() const override;
    void SetKeepAwake(bool keepAwake) override;

  private:
    int Monitor() const;
    glm::ivec2 SizeInPixels() const;
    // Of what is drawn.
    glm::ivec2 FrameSize() const;
    float Density() const;
    void PresentSoftwareFrame();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<GpuCanvas> gpuCanvas_;
    SoftwareCanvas softwareCanvas_;
    // The resolution that was last asked for.
    glm::ivec2 wanted_{};
};

}  // namespace zomilo
