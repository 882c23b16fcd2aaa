/*
 * Rasterises pictures ahead of need and hands out images near the size at which they are drawn.
 * Prepare orders jobs, which a worker, Finish or ImageOf runs; ImageOf then collects the result
 * and unpacks the level that fits, and EndFrame counts the frame and sweeps. Prepare has to set a
 * density before anything is drawn. A job is owned by its picture, while the lists hold weak
 * pointers, so one that was replaced or collected drops out by itself. The mutex guards only the
 * queue.
 */
#include "engine/draw/image_store.h"

#include <atomic>

#include "engine/draw/packed_image.h"

namespace zomilo {
namespace {

// Frames for which something is kept after it was last drawn, and between two sweeps.
constexpr int64_t kUnpackedKept = 30;
constexpr int64_t kOnDemandKept = 450;
constexpr int64_t kSweepPeriod = 15;
// An image is halved when it would be drawn this much smaller: a filter of two by two pixels would flicker beyond.
constexpr float kMostShrinking = 1.7f;
// Of the font's size.
constexpr float kOutlineWidth = 0.09f;

}  // namespace

// Done by whichever thread gets to it first.
struct RasterJob {
    Drawing drawing;
    std::vector<PackedImage> result;
    std::once_flag once;
    std::atomic<bool> done = false;

    // A second caller waits here until the first has finished, so the result can be read after any
    // return. The flag is for those who must not wait, and is set last so that it vouches for a
    // complete result.
    void Run(const Rasterizer& rasterizer) {
        std::call_once(once, [&] {
            result = PackWithHalves(rasterizer.Rasterize(drawing));
            done = true;
        });
    }
};

struct PictureImage {
    struct Level {
        PackedImage packed;
        std::optional<Image> unpacked{};
        int64_t lastDrawn = 0;
    };

    float pixelsPerUnit = 0;
    // The image, then its halves. They stay in use until the job for a new density is done.
    std::vector<Level> levels;
    std::shared_ptr<RasterJob> job;
    int64_t lastDrawn = 0;
};

ImageStore::ImageStore(Rasterizer& rasterizer, int threads) : rasterizer_(rasterizer) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

ImageStore::~ImageStore() {
    // Destroying the threads stops and joins them, so no worker is still rasterising when the
    // images go.
    threads_.clear();
    // A canvas's textures must not outlive it.
    for (const auto& picture : KnownPictures()) picture->image.reset();
}

void ImageStore::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        // Empty if the picture has dropped this job since, for instance for one at a newer
        // density.
        const std::shared_ptr<RasterJob> job = queue_.front().lock();
        queue_.pop_front();
        // Rasterising takes long, so the queue is left open to Order and the other workers
        // meanwhile.
        lock.unlock();
        if (job) job->Run(rasterizer_);
        lock.lock();
    }
}

void ImageStore::Order(Picture& picture) {
    if (!picture.image) picture.image = std::make_shared<PictureImage>();
    PictureImage& image = *picture.image;
    // A picture is ordered once for each change of density. The old levels stay, and only the job
    // is replaced.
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
        // A picture on demand waits until it is drawn, unless a prefetch was asked for, which is
        // used up here.
        if (picture->onDemand && !std::exchange(picture->prefetch, false)) continue;
        Order(*picture);
        // Dated one frame back, because ImageOf takes the current frame to mean that the image was
        // already handed out. It also gives a prefetched picture its full time before the sweep.
        picture->image->lastDrawn = frame_ - 1;
    }
}

bool ImageStore::Prepared() const {
    // A job that has expired was collected or replaced, so there is nothing left to wait for.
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
    for (PackedImage& packed : image.job->result) image.levels.push_back({std::move(packed)});
    image.job.reset();
}

const Image& ImageStore::ImageOf(Picture& picture, float pixelsPerUnit) {
    Order(picture);
    PictureImage& image = *picture.image;
    // What has been handed out for this frame stays valid to its end.
    const bool inUse = std::exchange(image.lastDrawn, frame_) == frame_;
    // New levels are taken when there are none to show, or else on the first use in a frame if
    // that needs no waiting for a worker. Until then the old density is drawn.
    if (image.job && (image.levels.empty() || (!inUse && (image.job->done || threads_.empty())))) {
        if (!image.job->done) ++waits_;
        Collect(image);
    }

    // The first level that is narrow enough is taken, or the last if none is. For 100 pixels the
    // limit is 170, so of widths 400, 200 and 100 it is the third.
    const float widest = picture.bounds.Size().x * pixelsPerUnit * kMostShrinking;
    PictureImage::Level& level =
        *std::ranges::find_if(image.levels.begin(), image.levels.end() - 1,
                              [widest](const auto& each) { return float(each.packed.Width()) <= widest; });
    if (!level.unpacked) level.unpacked = level.packed.Unpack();
    level.lastDrawn = frame_;
    return *level.unpacked;
}

const Image& ImageStore::ImageOfText(const std::string& line, float size, bool outlined) {
    const int height = std::max(1, int(std::lround(size * pixelsPerUnit_)));
    // The key holds the height in pixels, so sizes that round to the same height share an image,
    // and a new density makes new ones.
    const auto [entry, fresh] = texts_.try_emplace({line, height, outlined});
    const int outline = outlined ? std::max(1, int(std::lround(float(height) * kOutlineWidth))) : 0;
    if (fresh) entry->second.image = rasterizer_.RasterizeText(line, height, outline);
    entry->second.lastDrawn = frame_;
    return entry->second.image;
}

void ImageStore::EndFrame() {
    if (++frame_ % kSweepPeriod != 0) return;
    std::erase_if(texts_, [this](const auto& entry) { return frame_ - entry.second.lastDrawn > kOnDemandKept; });
    for (const auto& picture : KnownPictures()) {
        if (!picture->image) continue;
        for (PictureImage::Level& level : picture->image->levels) {
            // The packed level remains, so drawing it again costs an unpacking but no rasterising.
            if (frame_ - level.lastDrawn > kUnpackedKept) level.unpacked.reset();
        }
        if (picture->onDemand && frame_ - picture->image->lastDrawn > kOnDemandKept) picture->image.reset();
    }
}

}  // namespace zomilo
