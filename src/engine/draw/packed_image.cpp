/*
 * Stores images as runs of one colour and makes the smaller levels they are drawn from.
 * PackWithHalves packs the full image first, then each half of the one before, so the levels go
 * from widest to narrowest. Runs follow the pixels in memory and may cross from row to row.
 */
#include "engine/draw/packed_image.h"

#include <limits>

namespace zomilo {
namespace {

// A length has to fit its 16 bits, so 100000 equal pixels become runs of 65535 and 34465.
constexpr ptrdiff_t kLongestRun = std::numeric_limits<uint16_t>::max();

Image Halved(const Image& image) {
    // Odd sides round up: a width of 5 becomes 3, and the last column is averaged with itself.
    Image half((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const uint32_t* top = image.Row(2 * y);
        const uint32_t* bottom = image.Row(std::min(2 * y + 1, image.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int next = std::min(2 * x + 1, image.width - 1);
            // Two channels at a time.
            const auto mean = [&](int shift) {
                // Each channel has 8 empty bits above it, so a sum of four, at most 1020, does not
                // spill into the next.
                const auto lanes = [shift](uint32_t pixel) { return pixel >> shift & 0x00ff00ff; };
                const uint32_t sum = lanes(top[2 * x]) + lanes(top[next]) + lanes(bottom[2 * x]) + lanes(bottom[next]);
                return (sum >> 2 & 0x00ff00ff) << shift;
            };
            half.Row(y)[x] = mean(0) | mean(8);
        }
    }
    return half;
}

}  // namespace

PackedImage::PackedImage(const Image& image) : width_(image.width), height_(image.height) {
    for (auto run = image.pixels.begin(); run != image.pixels.end();) {
        const auto limit = run + std::min(image.pixels.end() - run, kLongestRun);
        const auto end = std::find_if(run, limit, [color = *run](uint32_t pixel) { return pixel != color; });
        colors_.push_back(*run);
        lengths_.push_back(uint16_t(end - run));
        run = end;
    }
    colors_.shrink_to_fit();
    lengths_.shrink_to_fit();
}

Image PackedImage::Unpack() const {
    Image image(width_, height_);
    uint32_t* next = image.pixels.data();
    for (size_t run = 0; run < colors_.size(); ++run) next = std::fill_n(next, lengths_[run], colors_[run]);
    return image;
}

std::vector<PackedImage> PackWithHalves(Image image) {
    std::vector<PackedImage> levels{PackedImage(image)};
    while (image.width > 2) levels.emplace_back(image = Halved(image));
    return levels;
}

}  // namespace zomilo
