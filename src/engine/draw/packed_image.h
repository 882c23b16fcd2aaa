#pragma once

#include "engine/draw/canvas.h"

namespace zomilo {

// An image as runs of equal pixels. Flat-coloured art takes a tenth of its room that way, and comes back about as fast
// as memory can be filled.
class PackedImage {
  public:
    explicit PackedImage(const Image& image);

    int Width() const { return width_; }
    Image Unpack() const;

  private:
    int width_;
    int height_;
    std::vector<uint32_t> colors_;
    std::vector<uint16_t> lengths_;
};

// The image and its halves, down to a width of two pixels.
std::vector<PackedImage> PackWithHalves(Image image);

}  // namespace zomilo
