#include "engine/draw/image_store.h"

#include <atomic>

namespace zomilo {
namespace {

// Frames.
constexpr int64_t kKeptUndrawn = 300;
// An image is halved when it would be drawn this much smaller: a filter of two by two pixels would flicker beyond.
constexpr float kMostShrinking = 1.7f;
// Of the font's size.
constexpr float kOutlineWidth = 0.09f;

Image Halved(const Image& image) {
    Image half((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const uint32_t* top = image.Row(2 * y);
        const uint32_t* bottom = image.Row(std::min(2 * y + 1, image.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int next = std::min(2 * x + 1, image.width - 1);
            // Two channels at a time.
            const auto mean = [&](int shift) {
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

// Done by whichever thread gets to it first.
struct RasterJob {
    Drawing drawing;
    Image result;
    std::once_flag once;
    std::atomic<bool> done = false;

    void Run(const Rasterizer& rasterizer) {
        std::call_once(once, [&] {
            result = rasterizer.Rasterize(drawing);
            done = true;
        });
    }
};

struct PictureImage {
    float pixelsPerUnit = 0;
    // The image, then its halves as they are needed. They stay in use until the job for a new density is done.
    std::deque<Image> levels;
    std::shared_ptr<RasterJob> job;
    int64_t lastDrawn = 0;
};

ImageStore::ImageStore(Rasterizer& rasterizer, int threads) : rasterizer_(rasterizer) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

ImageStore::~ImageStore() {
    threads_.clear();
    // A canvas's textures must not outlive it.
    for (const auto& picture : KnownPictures()) picture->image.reset();
}

void ImageStore::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<RasterJob> job = queue_.front().lock();
        queue_.pop_front();
        lock.unlock();
        if (job) job->Run(rasterizer_);
        lock.lock();
    }
}

void ImageStore::Order(Picture& picture) {
    if (!picture.image) picture.image = std::make_shared<PictureImage>();
    PictureImage& image = *picture.image;
    if (std::exchange(image.pixelsPerUnit, pixelsPerUnit_) == pixelsPerUnit_) return;
    image.job = std::make_shared<RasterJob>();
    image.job->drawing = ComposeDrawing(picture, pixelsPerUnit_);
    ordered_.push_back(image.job);
    if (threads_.empty()) return;
    const std::lock_guard lock(mutex_);
    queue_.push_back(image.job);
    wake_.notify_one();
}

void ImageStore::Prepare(float pixelsPerUnit) {
    if (pixelsPerUnit == pixelsPerUnit_ && PicturesMade() == picturesSeen_) return;
    pixelsPerUnit_ = pixelsPerUnit;
    picturesSeen_ = PicturesMade();
    std::erase_if(ordered_, [](const auto& job) { return job.expired(); });
    for (const auto& picture : KnownPictures()) {
        if (picture->onDemand && !std::exchange(picture->prefetch, false)) continue;
        Order(*picture);
        picture->image->lastDrawn = frame_;
    }
}

bool ImageStore::Prepared() const {
    return threads_.empty() || std::ranges::all_of(ordered_, [](const auto& ordered) {
               const auto job = ordered.lock();
               return !job || job->done;
           });
}

void ImageStore::Finish() {
    for (const auto& ordered : ordered_) {
        if (const auto job = ordered.lock()) job->Run(rasterizer_);
    }
}

void ImageStore::Collect(PictureImage& image) const {
    image.job->Run(rasterizer_);
    image.levels.clear();
    image.levels.push_back(std::move(image.job->result));
    image.job.reset();
}

const Image& ImageStore::ImageOf(Picture& picture, float pixelsPerUnit) {
    Order(picture);
    PictureImage& image = *picture.image;
    image.lastDrawn = frame_;
    if (image.job && (image.job->done || image.levels.empty() || threads_.empty())) {
        if (!image.job->done && !picture.onDemand) ++waits_;
        Collect(image);
    }

    size_t level = 0;
    const float drawnWidth = picture.bounds.Size().x * pixelsPerUnit;
    for (; float(image.levels[level].width) > std::max(drawnWidth * kMostShrinking, 2.0f); ++level) {
        if (level + 1 == image.levels.size()) image.levels.push_back(Halved(image.levels[level]));
    }
    return image.levels[level];
}

const Image& ImageStore::ImageOfText(const std::string& line, float size, bool outlined) {
    const int height = std::max(1, int(std::lround(size * pixelsPerUnit_)));
    const auto [entry, fresh] = texts_.try_emplace({line, height, outlined});
    const int outline = outlined ? std::max(1, int(std::lround(float(height) * kOutlineWidth))) : 0;
    if (fresh) entry->second.image = rasterizer_.RasterizeText(line, height, outline);
    entry->second.lastDrawn = frame_;
    return entry->second.image;
}

void ImageStore::EndFrame() {
    if (++frame_ % kKeptUndrawn != 0) return;
    const int64_t oldest = frame_ - kKeptUndrawn;
    std::erase_if(texts_, [oldest](const auto& entry) { return entry.second.lastDrawn < oldest; });
    for (const auto& picture : KnownPictures()) {
        if (picture->onDemand && picture->image && picture->image->lastDrawn < oldest) picture->image.reset();
    }
}

}  // namespace zomilo
