/*
 * Draws quads into memory row by row. ForEachSpan finds the pixels that a placement covers in each
 * row, Sampler fetches the image's pixels for that span, and BlendRow lays them on the target.
 * Draw writes to the frame, or between BeginMasked and EndMasked to a layer that is then cut by
 * the mask and laid on the frame. BeginFrame must come first, as it sizes the frame, the scratch
 * row and the clip.
 */
#include "platform/software_canvas.h"

#include "platform/pixel_rows.h"

namespace zomilo {
namespace {

// The first pixel whose centre lies at or beyond an edge.
int FirstPixel(float edge) { return int(std::ceil(edge - 0.5f)); }

// Calls visit(y, firstX, endX) for each row of pixels that the unit square covers under a placement.
void ForEachSpan(const Affine& placement, const Rect& clip, auto visit) {
    const Rect box = placement.Bounds({{0, 0}, {1, 1}}).Intersection(clip);
    if (box.Empty() || placement.Determinant() == 0) return;
    const Affine inverse = placement.Inverse();
    const bool upright = placement.Upright();
    // Both ends are rounded alike, so two quads sharing an edge cover each pixel once: at edge
    // 10.4 one stops before pixel 10 and the other starts with it.
    for (int y = FirstPixel(box.min.y); y < FirstPixel(box.max.y); ++y) {
        float left = box.min.x;
        float right = box.max.x;
        const Vec2 start = inverse.Point({0, float(y) + 0.5f});
        // Along a row each coordinate in the unit square changes evenly with x, and the span is
        // where both lie from 0 to 1. Starting at -0.2 and growing by 0.01 a pixel, one is inside
        // from x = 20 to 120. An upright quad fills its box, so it needs no such cut.
        for (int axis = 0; axis < 2 && !upright; ++axis) {
            if (inverse.x[axis] == 0) continue;
            const float atZero = -start[axis] / inverse.x[axis];
            const float atOne = (1 - start[axis]) / inverse.x[axis];
            left = std::max(left, std::min(atZero, atOne));
            right = std::min(right, std::max(atZero, atOne));
        }
        if (left < right) visit(y, FirstPixel(left), FirstPixel(right));
    }
}

std::span<uint32_t> SpanOf(Image& image, int y, int first, int end) {
    return {image.Row(y) + first, image.Row(y) + end};
}

// Reads a quad's image along the canvas's rows.
class Sampler {
  public:
    Sampler(const Quad& quad, std::span<uint32_t> scratch) : image_(*quad.image), scratch_(scratch) {
        const Vec2 size = quad.source.Size() * image_.Size();
        // Leads from the canvas back to the unit square and from there to the source's part of the
        // image, in image pixels.
        toImage_ = Affine::From(quad.source.min * image_.Size(), 0, size) * quad.placement.Inverse();
        const Affine& placement = quad.placement;
        lifeSize_ = placement.Upright() && std::abs(placement.x.x - size.x) < 1 && std::abs(placement.y.y - size.y) < 1;
        // Added to a canvas pixel, this gives the image pixel. A source starting at column 64,
        // placed at x = 100.3, starts on pixel 100, so the shift is -36.
        shift_ = glm::ivec2(glm::round(quad.source.min * image_.Size())) -
                 glm::ivec2(FirstPixel(placement.origin.x), FirstPixel(placement.origin.y));
    }

    // The pixels for a span. They last until the next call.
    const uint32_t* Read(int y, int first, int end) const {
        if (!lifeSize_) {
            FilterRow(scratch_.first(size_t(end - first)), image_, toImage_.Point(Vec2{first, y} + 0.5f) - 0.5f,
                      toImage_.x);
            return scratch_.data();
        }
        // Most of a frame is pictures at their own size: those snap to whole pixels and need no filter.
        const uint32_t* row = image_.Row(std::clamp(y + shift_.y, 0, image_.height - 1));
        if (end + shift_.x <= image_.width) return row + first + shift_.x;
        // Snapping has made the span longer than the row.
        const uint32_t* from = row + std::min(first + shift_.x, image_.width);
        std::fill(std::copy(from, row + image_.width, scratch_.data()), scratch_.data() + end - first,
                  row[image_.width - 1]);
        return scratch_.data();
    }

  private:
    const Image& image_;
    // Borrowed from the canvas and as wide as the frame, which suffices because spans are clipped
    // to it.
    std::span<uint32_t> scratch_;
    Affine toImage_;
    bool lifeSize_ = false;
    glm::ivec2 shift_{};
};

}  // namespace

void SoftwareCanvas::BeginFrame(int width, int height, Color background) {
    if (frame_.width != width || frame_.height != height) frame_ = Image(width, height);
    scratch_.resize(size_t(width));
    BlendRow(frame_.pixels, PixelOf(background));
    clip_ = {{0, 0}, frame_.Size()};
}

// Cut to the frame, so that no span can reach outside its pixels.
void SoftwareCanvas::SetClip(const Rect& pixels) { clip_ = pixels.Intersection({{0, 0}, frame_.Size()}); }

void SoftwareCanvas::Draw(const Quad& quad) {
    Image& target = masked_ ? layer_ : frame_;
    if (!quad.image) {
        ForEachSpan(quad.placement, clip_,
                    [&](int y, int first, int end) { BlendRow(SpanOf(target, y, first, end), PixelOf(quad.tint)); });
        return;
    }
    const Sampler sampler(quad, scratch_);
    ForEachSpan(quad.placement, clip_, [&](int y, int first, int end) {
        BlendRow(SpanOf(target, y, first, end), sampler.Read(y, first, end), quad.tint);
    });
}

// Clears the layer just where the mask lies; older pixels stay elsewhere. EndMasked must therefore
// get the same mask, as it reads only under that.
void SoftwareCanvas::BeginMasked(const Quad& mask) {
    if (layer_.Size() != frame_.Size()) layer_ = Image(frame_.width, frame_.height);
    ForEachSpan(mask.placement, {{0, 0}, frame_.Size()},
                [&](int y, int first, int end) { std::ranges::fill(SpanOf(layer_, y, first, end), 0); });
    masked_ = true;
}

void SoftwareCanvas::EndMasked(const Quad& mask) {
    masked_ = false;
    const Sampler sampler(mask, scratch_);
    ForEachSpan(mask.placement, clip_, [&](int y, int first, int end) {
        const std::span<uint32_t> drawn = SpanOf(layer_, y, first, end);
        // Cuts the layer in place, so drawn then holds what goes on the frame.
        MaskRow(drawn, sampler.Read(y, first, end));
        BlendRow(SpanOf(frame_, y, first, end), drawn.data(), kWhite);
    });
}

}  // namespace zomilo
