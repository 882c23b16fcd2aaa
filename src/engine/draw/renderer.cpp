/*
 * Paints the world's latest moment on a canvas, blended from the last two captures, so Capture has
 * to run after each frame of logic. Draw maps interface units to pixels and hands the blended
 * snapshot to a Painter, which picks out what shows from front to back and then paints it from
 * back to front. A plane starts another Painter on the same canvas, with a camera's view in place
 * of the interface's.
 */
#include "engine/draw/renderer.h"

#include <ranges>

#include "engine/draw/camera.h"
#include "engine/system/screen.h"

namespace zomilo {
namespace {

// The opacity of a shadow whose colour is black.
constexpr float kShadowStrength = 0.42f;
// The play field fills the screen's shorter side and is this many units across.
constexpr float kFieldSide = 8;

// The colour comes out premultiplied by its alpha: {200, 100, 0, 128} becomes {100, 50, 0, 128}.
// Added light keeps its colour but gets alpha 0, so premultiplied blending takes nothing from what
// lies behind.
Color TintOf(const DrawItem& item) {
    const Color color = item.color;
    if (item.blend == Blend::shadow) {
        // Black gives 1 and white 0, so a white item casts no shadow and a solid black one has
        // alpha 107.
        const float darkness = 1 - float(color.r + color.g + color.b) / (3 * 255);
        return kBlack.WithAlpha(uint8_t(float(color.a) * darkness * kShadowStrength));
    }
    const Color premultiplied = color * Color{color.a, color.a, color.a, 255};
    return item.blend == Blend::add ? premultiplied.WithAlpha(0) : premultiplied;
}

// From the unit square to a rectangle, top left first.
Affine Spanning(const Rect& rect) { return Affine::From({rect.min.x, rect.max.y}, 0, {rect.Size().x, -rect.Size().y}); }

// Draws a snapshot as one view sees it.
class Painter {
  public:
    Painter(Canvas& canvas, ImageStore& images, const Snapshot& snapshot, const Affine& toPixels, const Rect& area)
        : canvas_(canvas), images_(images), snapshot_(snapshot), toPixels_(toPixels), area_(area) {}

    // Planes are shown by the interface only: a camera does not see through another.
    void Paint(bool withPlanes) {
        const std::vector<Placed> inSight = InSight(withPlanes);
        for (auto placed = inSight.rbegin(); placed != inSight.rend(); ++placed) {
            // The mask comes before the clip, because SetMask sets a clip of its own.
            SetMask(placed->item.mask);
            canvas_.SetClip(placed->clip);
            PaintItem(placed->item, placed->toPixels, placed->clip);
        }
        SetMask(0);
    }

  private:
    struct Placed {
        const DrawItem& item;
        Affine toPixels;
        Rect clip;
    };

    // Front to back, without what lies outside the view or wholly behind a solid rectangle.
    std::vector<Placed> InSight(bool withPlanes) const {
        std::vector<Placed> inSight;
        std::vector<Rect> covers;
        for (const DrawItem& item : std::views::reverse(snapshot_.Items())) {
            if (item.kind == DrawItem::Kind::unseen || item.color.a == 0) continue;
            if (item.kind == DrawItem::Kind::plane && !withPlanes) continue;
            const Rect clip = ClipOf(item);
            const Affine toPixels = toPixels_ * item.toWorld;
            const Rect reach = Reach(item, toPixels).Intersection(clip);
            if (reach.Empty() || toPixels.Determinant() == 0) continue;
            // One cover has to hold the whole reach; two that hide it only together do not count.
            if (std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Holds(reach); })) continue;
            // The reach of a turned rectangle is larger than the rectangle itself, so only upright
            // ones serve as covers.
            if (Solid(item) && toPixels.Upright()) covers.push_back(reach);
            inSight.push_back({item, toPixels, clip});
        }
        return inSight;
    }

    // A plane is as solid as the background it paints in its camera's colour. Masked items never
    // count, since the mask may leave holes.
    bool Solid(const DrawItem& item) const {
        const DrawItem* fill = item.kind == DrawItem::Kind::plane  ? snapshot_.Find(item.link)
                               : item.kind == DrawItem::Kind::fill ? &item
                                                                   : nullptr;
        return fill && !item.mask && TintOf(*fill).a == 255;
    }

    // A clipping rectangle carries the clip of its own ancestors, so the walk goes outwards, and
    // each step can only shrink the result.
    Rect ClipOf(const DrawItem& item) const {
        Rect clip = area_;
        for (const DrawItem* frame = snapshot_.Find(item.clip); frame; frame = snapshot_.Find(frame->clip)) {
            clip = clip.Intersection((toPixels_ * frame->toWorld).Bounds(frame->rect));
        }
        return clip;
    }

    // The pixels that an item may cover. No letter is wider than the font's size.
    static Rect Reach(const DrawItem& item, const Affine& toPixels) {
        // A text's rectangle has no width, so room is left on both sides: four one-byte characters
        // of size 0.5 get 2 units each way, and 0.5 above and below. Without text the margin is
        // zero.
        const Vec2 margin{item.rect.Size().y * float(item.text.size()), item.text.empty() ? 0 : item.rect.Size().y};
        return toPixels.Bounds({item.rect.min - margin, item.rect.max + margin});
    }

    const Image& ImageOf(const Sprite& sprite, const Affine& toPixels) {
        return images_.ImageOf(*sprite.picture(), std::max(glm::length(toPixels.x), glm::length(toPixels.y)));
    }

    Quad SpriteQuad(const DrawItem& item) {
        const Affine toPixels = toPixels_ * item.toWorld;
        return {.image = &ImageOf(item.sprite, toPixels), .placement = toPixels * Spanning(item.rect)};
    }

    // Neighbours under the same mask share one group, which closes when the key changes. The clip
    // is widened first, or the last item's clip would cut the group too.
    void SetMask(uint64_t key) {
        if (key == mask_) return;
        canvas_.SetClip(area_);
        if (mask_) canvas_.EndMasked(maskQuad_);
        mask_ = key;
        if (!mask_) return;
        maskQuad_ = SpriteQuad(*snapshot_.Find(mask_));
        canvas_.BeginMasked(maskQuad_);
    }

    void PaintItem(const DrawItem& item, const Affine& toPixels, const Rect& clip) {
        switch (item.kind) {
            case DrawItem::Kind::sprite: return PaintSprite(item);
            case DrawItem::Kind::tiles: return PaintTiles(item, toPixels);
            case DrawItem::Kind::text: return PaintText(item, toPixels);
            case DrawItem::Kind::plane: return PaintPlane(item, toPixels, clip);
            case DrawItem::Kind::fill:
                return canvas_.Draw({.placement = toPixels * Spanning(item.rect), .tint = TintOf(item)});
            case DrawItem::Kind::unseen: return;
        }
    }

    void PaintSprite(const DrawItem& item) {
        if (!item.sprite) return;
        Quad quad = SpriteQuad(item);
        quad.tint = TintOf(item);
        canvas_.Draw(quad);
    }

    void PaintTiles(const DrawItem& item, const Affine& toPixels) {
        const Vec2 size = item.sprite.Size();
        // Tile (0, 0) starts here. With a rectangle from -3 to 3, a sprite from -1 to 1 and a
        // scroll of 0.25, that is -1.5, and the columns run from -1 up to but not including 3.
        const Vec2 origin = item.sprite.Bounds().min - item.scroll * size;
        const glm::ivec2 first(glm::floor((item.rect.min - origin) / size));
        const glm::ivec2 end(glm::ceil((item.rect.max - origin) / size));
        const Image& image = ImageOf(item.sprite, toPixels);
        for (int row = first.y; row < end.y; ++row) {
            for (int column = first.x; column < end.x; ++column) {
                const Rect tile{origin + Vec2{column, row} * size, origin + Vec2{column + 1, row + 1} * size};
                const Rect shown = tile.Intersection(item.rect);
                if (shown.Empty()) continue;
                // The visible part of the tile as fractions of its image: column -1 spans -3.5 to
                // -1.5, is cut at -3, and so shows from 0.25 to 1.
                const Rect source = Spanning(tile).Inverse().Bounds(shown);
                canvas_.Draw({&image, source, toPixels * Spanning(shown), TintOf(item)});
            }
        }
    }

    void PaintText(const DrawItem& item, const Affine& toPixels) {
        const float size = item.rect.Size().y;
        const Image& image = images_.ImageOfText(item.text, size * item.detail, item.outlined);
        // Dividing by the detail again leaves the size on screen as it was; only the image gets
        // more pixels.
        const Vec2 extent = image.Size() / (images_.PixelsPerUnit() * item.detail);
        const Vec2 corner{-extent.x * item.anchor, item.rect.Center().y - extent.y / 2};
        canvas_.Draw(
            {.image = &image, .placement = toPixels * Spanning({corner, corner + extent}), .tint = TintOf(item)});
    }

    void PaintPlane(const DrawItem& item, const Affine& toPixels, const Rect& clip) {
        const DrawItem* camera = snapshot_.Find(item.link);
        if (!camera) return;
        if (camera->color.a > 0) canvas_.Draw({.placement = toPixels * Spanning(item.rect), .tint = TintOf(*camera)});
        // The point (1, 1) in the camera's frame lands on the rectangle's max corner, whatever the
        // plane's size.
        const Affine view = toPixels * Affine::From({}, 0, item.rect.max) * camera->toWorld.Inverse();
        // Planes are left out, so a camera that sees its own plane cannot recurse.
        Painter(canvas_, images_, snapshot_, view, clip.Intersection(toPixels.Bounds(item.rect))).Paint(false);
    }

    Canvas& canvas_;
    ImageStore& images_;
    const Snapshot& snapshot_;
    Affine toPixels_;
    Rect area_;
    uint64_t mask_ = 0;
    Quad maskQuad_;
};

}  // namespace

bool Renderer::Prepare() {
    const Vec2 size = Screen::Get().SafeArea().Size();
    // A safe area of 1080 by 1920 pixels gives 135 pixels a unit.
    if (size.x > 0 && size.y > 0) images_.Prepare(std::min(size.x, size.y) / kFieldSide);
    return images_.Prepared();
}

void Renderer::Capture() { previous_ = std::exchange(latest_, Snapshot::Take()); }

void Renderer::Draw(float part) {
    const Screen& screen = Screen::Get();
    if (screen.Width() <= 0 || screen.Height() <= 0) return;
    Prepare();

    const Vec2 size{screen.Width(), screen.Height()};
    const float pixelsPerUnit = size.y / kInterfaceHeight;
    // Read from the right: the interface's centre moves to the origin, y is turned over because
    // pixel rows count downwards, and the result lands in the middle of the screen.
    const Affine toPixels =
        Affine::From(size * 0.5f, 0, {pixelsPerUnit, -pixelsPerUnit}) * Affine{.origin = -kInterfaceCenter};
    canvas_.BeginFrame(screen.Width(), screen.Height(), kInk);
    // The blended snapshot is a temporary that lives until Paint returns, which is as long as the
    // Painter refers to it.
    Painter(canvas_, images_, latest_.Since(previous_, part), toPixels, {{0, 0}, size}).Paint(true);
    images_.EndFrame();
}

}  // namespace zomilo
