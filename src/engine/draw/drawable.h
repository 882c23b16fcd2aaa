#pragma once

#include <string>
#include <vector>

#include "engine/art/sheet.h"
#include "engine/world/component.h"

namespace zomilo {

enum class Blend : uint8_t {
    normal,
    // Adds light.
    add,
    // Only the silhouette counts: it darkens what lies behind it, the more the darker its colour is.
    shadow,
};

// One thing in a frame. The renderer keeps two frames of them and draws in between.
struct DrawItem {
    enum class Kind : uint8_t {
        sprite,
        tiles,
        fill,
        text,
        // Shows what the camera `link` sees.
        plane,
        // A camera or a mask, which other items refer to.
        unseen,
    };

    Kind kind = Kind::sprite;
    // The same from frame to frame: see Drawable::Key.
    uint64_t key = 0;
    Affine toWorld;
    // What it covers, before toWorld. A text keeps its height and takes its own width.
    Rect rect;
    Sprite sprite;
    // Of tiles, in sprite sizes.
    Vec2 scroll{};
    std::string text;
    // Of a text: how much of its width lies left of the origin; how much finer than usual it is rasterised.
    float anchor = 0;
    float detail = 1;
    bool outlined = false;

    Color color;
    Blend blend = Blend::normal;
    int order = 0;
    float z = 0;
    // Keys of other items, or 0.
    uint64_t link = 0;
    uint64_t clip = 0;
    uint64_t mask = 0;
};

// A component that shows. A higher order is in front; within one order, a smaller z; then what comes later in the tree.
class Drawable : public Component {
  public:
    Color color;
    int order = 0;

    virtual void Emit(std::vector<DrawItem>& items) const = 0;
    // Names one of its items.
    uint64_t Key(uint32_t part = 0) const { return Serial() << 24 | (part & 0xffffff); }

  protected:
    Drawable(Color tint, int drawOrder) : color(tint), order(drawOrder) {}
    // An item at its object's place, in its colour and order.
    DrawItem Item(DrawItem::Kind kind, uint32_t part = 0) const;
};

// The distance of the game's shadows, in world units.
inline constexpr float kShadowOffset = 1.0f / 16;

// A hard shadow of a drawable's own silhouette. It keeps its side however the object is turned or scaled.
struct DropShadow {
    Vec2 offset{kShadowOffset, -kShadowOffset};
    // See Blend::shadow.
    Color color = Color::Grey(50);
    // Added to z. The parts of one figure can put their shadows behind all of them.
    float behind = 0;

    DrawItem CastBy(DrawItem item) const;
};

}  // namespace zomilo
