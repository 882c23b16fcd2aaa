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

  private:
    SDL_Texture* TextureOf(const Image& image) const;
    void ClearAround(const Quad& mask) const;
    void DrawTriangles(SDL_Texture* texture, const Quad& quad, const Affine& toSource) const;

    SDL_Renderer* renderer_;
    glm::ivec2 size_{};
    Rect clip_;
    // What is drawn under a mask gathers here.
    std::shared_ptr<SDL_Texture> layer_;
};

}  // namespace zomilo
