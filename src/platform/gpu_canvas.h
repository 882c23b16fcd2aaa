#pragma once

#include "engine/draw/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zomilo {

// Draws through an accelerated SDL renderer.
class GpuCanvas final : public Canvas {
  public:
    // Whether the renderer has the render targets and the blending that this canvas needs.
    static bool Suits(SDL_Renderer* renderer);

    explicit GpuCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

    void BeginFrame(int width, int height, Color background) override;
    void SetClip(const Rect& pixels) override;
    void Draw(const Quad& quad) override;
    void BeginMasked(const Quad& mask) override;
    void EndMasked(const Quad& mask) override;
    // Puts a frame that has not the window's size on the window, stretched.
    void EndFrame();

  private:
    SDL_Texture* TextureOf(const Image& image) const;
    void ClearAround(const Quad& mask) const;
    void DrawTriangles(SDL_Texture* texture, const Quad& quad, const Affine& toSource) const;

    SDL_Renderer* renderer_;
    glm::ivec2 size_{};
    Rect clip_;
    // Takes such a frame until then.
    std::shared_ptr<SDL_Texture> frame_;
    // What is drawn under a mask gathers here.
    std::shared_ptr<SDL_Texture> layer_;
};

}  // namespace zomilo
