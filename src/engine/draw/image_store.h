#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include "engine/art/picture.h"
#include "engine/draw/canvas.h"

namespace zomilo {

struct RasterJob;

// Keeps the pixels of every picture and line of text at the screen's density. Only the pictures that are in sight
// are unpacked.
class ImageStore {
  public:
    // Without background threads a picture is rasterised when it is first drawn, or by Finish.
    ImageStore(Rasterizer& rasterizer, int threads);
    ~ImageStore();

    // Sets about the pictures that were looked up since the last call, or about all of them at a new density.
    void Prepare(float pixelsPerUnit);
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    bool Prepared() const;
    void Finish();

    // The image to draw a picture from, where one of its units covers that many pixels.
    const Image& ImageOf(Picture& picture, float pixelsPerUnit);
    // `size` is the font's, in units.
    const Image& ImageOfText(const std::string& line, float size, bool outlined);
    // Of what has not been drawn for a while, drops the unpacked pixels, and later all that was made on demand.
    void EndFrame();

    // How often a frame had to wait for a picture.
    int Waits() const { return waits_; }

  private:
    struct TextImage {
        Image image;
        int64_t lastDrawn;
    };

    void Order(Picture& picture);
    void Collect(PictureImage& image) const;
    void Work(const std::stop_token& stop);

    Rasterizer& rasterizer_;
    float pixelsPerUnit_ = 0;
    int picturesSeen_ = -1;
    int64_t frame_ = 0;
    int waits_ = 0;
    std::vector<std::weak_ptr<RasterJob>> ordered_;
    std::map<std::tuple<std::string, int, bool>, TextImage> texts_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<RasterJob>> queue_;
    std::vector<std::jthread> threads_;
};

}  // namespace zomilo
