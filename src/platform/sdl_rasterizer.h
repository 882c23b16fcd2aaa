#pragma once

#include <filesystem>
#include <map>

#include "engine/draw/canvas.h"

struct _TTF_Font;

namespace zomilo {

// Shapes through SDL2_image, text through SDL2_ttf. Needs no window.
class SdlRasterizer final : public Rasterizer {
  public:
    SdlRasterizer();
    SdlRasterizer(const SdlRasterizer&) = delete;
    ~SdlRasterizer() override;

    Image Rasterize(const Drawing& drawing) const override;
    Image RasterizeText(const std::string& line, int pixelHeight, int outline) override;

  private:
    _TTF_Font* font_ = nullptr;
};

// For an opaque image, such as a whole frame.
bool SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace zomilo
