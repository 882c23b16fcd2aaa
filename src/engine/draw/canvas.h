#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/art/drawing.h"
#include "engine/math.h"

namespace zomilo {

// Pixels as 0xAARRGGBB with the alpha multiplied in, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    // Whatever a canvas keeps of it, such as a texture.
    mutable std::shared_ptr<void> uploaded;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h)) {}
    Vec2 Size() const { return {width, height}; }
    uint32_t* Row(int y) { return pixels.data() + size_t(y) * size_t(width); }
    const uint32_t* Row(int y) const { return pixels.data() + size_t(y) * size_t(width); }
};

// Turns shapes and text into pixels.
class Rasterizer {
  public:
    virtual ~Rasterizer() = default;
    // May be called from any thread.
    virtual Image Rasterize(const Drawing& drawing) const = 0;
    // One line in white, with an ink outline of that many pixels.
    virtual Image RasterizeText(const std::string& line, int pixelHeight, int outline) = 0;
};

struct Quad {
    // None fills the quad with the tint.
    const Image* image = nullptr;
    // The part of the image that is shown, as fractions of it from its top left.
    Rect source{{0, 0}, {1, 1}};
    // From the unit square, (0, 0) at the source's top left, to pixels from the canvas's top left.
    Affine placement;
    // With the alpha multiplied in; a colour without alpha adds light.
    Color tint;
};

// Where a frame is drawn. A pixel belongs to a quad or a clip when its centre does.
class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void BeginFrame(int width, int height, Color background) = 0;
    virtual void SetClip(const Rect& pixels) = 0;
    virtual void Draw(const Quad& quad) = 0;
    // What is drawn between these two shows only where the mask is opaque. They do not nest.
    virtual void BeginMasked(const Quad& mask) = 0;
    virtual void EndMasked(const Quad& mask) = 0;
};

}  // namespace zomilo
