/*
 * Opens the game's window and shows finished frames in it, through an accelerated renderer and
 * GpuCanvas where that suits, otherwise through SoftwareCanvas and the window's surface. The
 * constructor chooses once, and a null renderer_ means software from then on. Sizes come in three
 * kinds: points of the window system, pixels of the window, and pixels of the drawn frame, which
 * can be fewer in full screen. A frame is drawn on GetCanvas and then shown by Present.
 */
#include "platform/sdl_window.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace zomilo {
namespace {

// Of the monitor's usable height.
constexpr float kWindowHeight = 0.9f;
constexpr float kUprightAspect = 9.0f / 16;

Resolution ToResolution(const SDL_DisplayMode& mode, float density) {
    // At density 2 a mode of 1440 by 900 becomes 2880 by 1800. SDL gives a rate of 0 when it does
    // not know it; the window loop divides by the rate, so 60 stands in.
    return {int(float(mode.w) * density), int(float(mode.h) * density), mode.refresh_rate > 0 ? mode.refresh_rate : 60};
}

// Without a graphics card OpenGL may still be there, imitated on the processor at many times the cost of our canvas.
bool IsImitated() {
    using GetString = const GLubyte* (*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // With no current context, as under a renderer that is not OpenGL, there is nothing to ask,
    // and the answer is "not imitated".
    const auto* name = getString && SDL_GL_GetCurrentContext() ? getString(GL_RENDERER) : nullptr;
    const std::string_view renderer = name ? reinterpret_cast<const char*>(name) : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

SDL_Renderer* OpenAcceleratedRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A driver that was asked for by name is kept even if it is imitated, but it still has to suit
    // GpuCanvas.
    const bool asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!renderer || (GpuCanvas::Suits(renderer) && (asked || !IsImitated()))) return renderer;
    SDL_DestroyRenderer(renderer);
    return nullptr;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, bool upright) {
    // SDL reads this when video starts, so it comes before SDL_InitSubSystem. Without it SDL would
    // turn the screen saver off from the start.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // SDL falls back on these when it finds no display, and would run the game unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetError("no display was found");
        return nullptr;
    }

    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float height = float(usable.h) * kWindowHeight;
    // With 1080 usable points of height an upright window is 972 high and 546 wide. Any other
    // takes nine tenths of the screen both ways.
    const float width = upright ? height * kUprightAspect : float(usable.w) * kWindowHeight;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(width),
                                          int(height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window ? std::make_unique<SdlWindow>(window) : nullptr;
}

SdlWindow::SdlWindow(SDL_Window* window) : window_(window), renderer_(OpenAcceleratedRenderer(window)) {
    if (renderer_) {
        gpuCanvas_ = std::make_unique<GpuCanvas>(renderer_);
        return;
    }
    Log("No accelerated renderer: drawing in software.");
    // SDL reads this hint when it first makes the window's surface, so it must be set before the
    // first frame is presented.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Goes from the dependent to what it depends on: the canvas uses the renderer, and the renderer
// belongs to the window.
SdlWindow::~SdlWindow() {
    gpuCanvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Canvas& SdlWindow::GetCanvas() { return gpuCanvas_ ? static_cast<Canvas&>(*gpuCanvas_) : softwareCanvas_; }

void SdlWindow::Present() {
    if (!renderer_) return PresentSoftwareFrame();
    gpuCanvas_->EndFrame();
    SDL_RenderPresent(renderer_);
}

void SdlWindow::PresentSoftwareFrame() {
    const Image& frame = softwareCanvas_.Frame();
    // Asked for again at each frame, because resizing the window makes the previous surface
    // invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || frame.pixels.empty()) return;
    // SDL only reads the pixels.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.pixels.data()), frame.width,
                                                             frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGB888);
    // Stretches the frame over the whole window, which is how a lower full-screen resolution gets
    // enlarged in software.
    SDL_BlitScaled(source, nullptr, surface, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window_);
}

Vec2 SdlWindow::SizeInPoints() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // At least 1 each way, since Density divides by it.
    return glm::max(Vec2(size), 1.0f);
}

glm::ivec2 SdlWindow::SizeInPixels() const {
    glm::ivec2 size{};
    SDL_GetWindowSizeInPixels(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::FrameSize() const {
    const glm::ivec2 whole = SizeInPixels();
    if (!Fullscreen() || wanted_.y <= 0 || wanted_.y >= whole.y) return whole;
    // Its width has been rounded to whole pixels.
    const bool sameShape = std::abs(float(whole.x) * float(wanted_.y) / float(whole.y) - float(wanted_.x)) < 1;
    return sameShape ? wanted_ : whole;
}

float SdlWindow::Density() const { return std::max(float(SizeInPixels().y) / SizeInPoints().y, 1.0f); }

// In a frame of 1280 by 720 the fraction (0.25, 0.25) becomes (320, 540), as y is turned to count
// from below.
Vec2 SdlWindow::ToPixels(Vec2 fraction) const { return Vec2{fraction.x, 1 - fraction.y} * Vec2(FrameSize()); }

glm::ivec2 SdlWindow::Size() const {
    return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED ? glm::ivec2{} : FrameSize();
}

// SDL's desktop full-screen flag contains this bit, so the test holds for the mode that
// SetResolution uses.
bool SdlWindow::Fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }

void SdlWindow::SetResolution(int width, int height, bool fullscreen) {
    wanted_ = {width, height};
    const float density = Density();
    if (SDL_Rect monitor; fullscreen && !Fullscreen() && SDL_GetDisplayBounds(Monitor(), &monitor) == 0) {
        // Where no window manager runs, nobody else would.
        SDL_SetWindowPosition(window_, monitor.x, monitor.y);
        SDL_SetWindowSize(window_, monitor.w, monitor.h);
    }
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // In full screen the size acts through wanted_ and FrameSize alone. A window that already has
    // the size keeps the place it was given.
    if (fullscreen || glm::ivec2{width, height} == SizeInPixels()) return;
    // SDL takes points here: 1600 by 900 pixels at density 2 are set as 800 by 450.
    SDL_SetWindowSize(window_, int(float(width) / density), int(float(height) / density));
    const int centered = int(SDL_WINDOWPOS_CENTERED_DISPLAY(Monitor()));
    SDL_SetWindowPosition(window_, centered, centered);
}

int SdlWindow::Monitor() const { return std::max(SDL_GetWindowDisplayIndex(window_), 0); }

Resolution SdlWindow::CurrentMode() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(Monitor(), &mode);
    return ToResolution(mode, Density());
}

std::vector<Resolution> SdlWindow::Modes() const {
    // Starting from the current mode keeps the list from being empty when SDL reports none. It may
    // then appear twice, so the list is sorted, which puts equals side by side for unique.
    std::vector<Resolution> modes{CurrentMode()};
    for (int i = 0; i < SDL_GetNumDisplayModes(Monitor()); ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(Monitor(), i, &mode) == 0) modes.push_back(ToResolution(mode, Density()));
    }
    std::ranges::sort(modes);
    modes.erase(std::ranges::unique(modes).begin(), modes.end());
    return modes;
}

Orientation SdlWindow::DeviceOrientation() const {
    switch (SDL_GetDisplayOrientation(Monitor())) {
        case SDL_ORIENTATION_PORTRAIT: return Orientation::portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::portraitUpsideDown;
        case SDL_ORIENTATION_LANDSCAPE: return Orientation::landscapeLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::landscapeRight;
        default: return Orientation::unknown;
    }
}

void SdlWindow::SetKeepAwake(bool keepAwake) { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace zomilo
