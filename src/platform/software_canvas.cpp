#include "platform/software_canvas.h"

namespace zomilo {
namespace {

// Image coordinates are stepped in 16.16 fixed point.
constexpr float kFixedOne = 65536;

// A pixel with each channel in 16 bits of its own, so that one multiplication scales all four.
constexpr uint64_t kLanes = 0x00ff00ff00ff00ff;
uint64_t Spread(uint32_t pixel) { return (pixel | uint64_t{pixel} << 24) & kLanes; }
uint32_t Gather(uint64_t lanes) { return uint32_t(lanes | lanes >> 24); }
// Weights run from 0 to 256.
uint32_t Weight(uint32_t byte) { return byte + (byte >> 7); }
uint64_t Scale(uint64_t lanes, uint32_t weight) { return lanes * weight >> 8 & kLanes; }
uint64_t Mix(uint64_t a, uint64_t b, uint32_t weight) { return (a * (256 - weight) + b * weight) >> 8 & kLanes; }

uint32_t Pack(Color color) { return uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b; }

// Lays a pixel over another. Added light can overflow a channel, which then stays full.
void Over(uint32_t& below, uint32_t pixel) {
    if (pixel >= 0xff000000) {
        below = pixel;
    } else if (pixel != 0) {
        const uint64_t sum = Spread(pixel) + Scale(Spread(below), 256 - Weight(pixel >> 24));
        below = Gather((sum | (sum >> 8 & kLanes) * 0xff) & kLanes);
    }
}

struct Tint {
    explicit Tint(Color color) : a(Weight(color.a)), r(Weight(color.r)), g(Weight(color.g)), b(Weight(color.b)) {}
    uint32_t operator()(uint32_t pixel) const {
        return ((pixel >> 24) * a >> 8) << 24 | ((pixel >> 16 & 0xff) * r >> 8) << 16 |
               ((pixel >> 8 & 0xff) * g >> 8) << 8 | (pixel & 0xff) * b >> 8;
    }
    uint32_t a, r, g, b;
};

// The first pixel whose centre lies at or beyond an edge.
int FirstPixel(float edge) { return int(std::ceil(edge - 0.5f)); }

// Calls visit(y, firstX, endX) for each row of pixels that the unit square covers under a placement.
void ForEachSpan(const Affine& placement, const Rect& clip, auto visit) {
    const Rect box = placement.Bounds({{0, 0}, {1, 1}}).Intersection(clip);
    if (box.Empty() || placement.Determinant() == 0) return;
    const Affine inverse = placement.Inverse();
    const bool upright = placement.x.y == 0 && placement.y.x == 0;
    for (int y = FirstPixel(box.min.y); y < FirstPixel(box.max.y); ++y) {
        float left = box.min.x;
        float right = box.max.x;
        const Vec2 start = inverse.Point({0, float(y) + 0.5f});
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

// Reads a quad's image along the canvas's rows.
class Sampler {
  public:
    explicit Sampler(const Quad& quad) : image_(*quad.image) {
        const Vec2 size = quad.source.Size() * image_.Size();
        toImage_ = Affine::From(quad.source.min * image_.Size(), 0, size) * quad.placement.Inverse();
        const Affine& placement = quad.placement;
        lifeSize_ = placement.x.y == 0 && placement.y.x == 0 && std::abs(placement.x.x - size.x) < 1 &&
                    std::abs(placement.y.y - size.y) < 1;
        shift_ = glm::ivec2(glm::round(quad.source.min * image_.Size())) -
                 glm::ivec2(FirstPixel(placement.origin.x), FirstPixel(placement.origin.y));
    }

    // Calls put(x, pixel) for each x of the span.
    void Read(int y, int first, int end, auto put) const {
        if (lifeSize_) {
            // Most of a frame is pictures at their own size: those snap to whole pixels and need no filter.
            const uint32_t* row = image_.Row(std::clamp(y + shift_.y, 0, image_.height - 1));
            const int shift = shift_.x;
            const int last = image_.width - 1;
            for (int x = first; x < end; ++x) put(x, row[std::min(x + shift, last)]);
            return;
        }
        using Fixed = glm::vec<2, int64_t>;
        const Fixed step(toImage_.x * kFixedOne);
        const Fixed limit((image_.Size() - 1.0f) * kFixedOne);
        Fixed at((toImage_.Point(Vec2{first, y} + 0.5f) - 0.5f) * kFixedOne);
        const uint32_t* pixels = image_.pixels.data();
        const int64_t width = image_.width;
        for (int x = first; x < end; ++x, at += step) {
            const int64_t u = std::clamp<int64_t>(at.x, 0, limit.x);
            const int64_t v = std::clamp<int64_t>(at.y, 0, limit.y);
            const uint32_t* top = pixels + (v >> 16) * width + (u >> 16);
            const uint32_t* bottom = v < limit.y ? top + width : top;
            const int next = u < limit.x;
            put(x, Filter(top[0], top[next], bottom[0], bottom[next], u >> 8 & 0xff, v >> 8 & 0xff));
        }
    }

  private:
    static uint32_t Filter(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t across, uint32_t down) {
        // The art is flat: nearly everywhere the four are alike.
        if (((a ^ b) | (c ^ d) | (a ^ c)) == 0) return a;
        return Gather(Mix(Mix(Spread(a), Spread(b), across), Mix(Spread(c), Spread(d), across), down));
    }

    const Image& image_;
    Affine toImage_;
    bool lifeSize_ = false;
    glm::ivec2 shift_{};
};

void Fill(Image& target, const Quad& quad, const Rect& clip) {
    const uint32_t pixel = Pack(quad.tint);
    ForEachSpan(quad.placement, clip, [&](int y, int first, int end) {
        uint32_t* row = target.Row(y);
        if (quad.tint.a == 255) {
            std::fill(row + first, row + end, pixel);
        } else {
            for (int x = first; x < end; ++x) Over(row[x], pixel);
        }
    });
}

}  // namespace

void SoftwareCanvas::BeginFrame(int width, int height, Color background) {
    if (frame_.width != width || frame_.height != height) frame_ = Image(width, height);
    std::ranges::fill(frame_.pixels, Pack(background));
    clip_ = {{0, 0}, frame_.Size()};
}

void SoftwareCanvas::Draw(const Quad& quad) {
    Image& target = masked_ ? layer_ : frame_;
    const Rect clip = clip_.Intersection({{0, 0}, frame_.Size()});
    if (!quad.image) return Fill(target, quad, clip);

    const Sampler sampler(quad);
    const Tint tint(quad.tint);
    ForEachSpan(quad.placement, clip, [&](int y, int first, int end) {
        uint32_t* row = target.Row(y);
        if (quad.tint == kWhite) {
            sampler.Read(y, first, end, [row](int x, uint32_t pixel) { Over(row[x], pixel); });
        } else {
            sampler.Read(y, first, end, [row, tint](int x, uint32_t pixel) {
                if (pixel != 0) Over(row[x], tint(pixel));
            });
        }
    });
}

void SoftwareCanvas::BeginMasked(const Quad& mask) {
    if (layer_.Size() != frame_.Size()) layer_ = Image(frame_.width, frame_.height);
    ForEachSpan(mask.placement, {{0, 0}, frame_.Size()},
                [&](int y, int first, int end) { std::fill(layer_.Row(y) + first, layer_.Row(y) + end, 0); });
    masked_ = true;
}

void SoftwareCanvas::EndMasked(const Quad& mask) {
    masked_ = false;
    const Sampler sampler(mask);
    ForEachSpan(mask.placement, clip_.Intersection({{0, 0}, frame_.Size()}), [&](int y, int first, int end) {
        uint32_t* row = frame_.Row(y);
        const uint32_t* drawn = layer_.Row(y);
        sampler.Read(y, first, end, [row, drawn](int x, uint32_t cover) {
            Over(row[x], cover >= 0xff000000 ? drawn[x] : Gather(Scale(Spread(drawn[x]), Weight(cover >> 24))));
        });
    });
}

}  // namespace zomilo
