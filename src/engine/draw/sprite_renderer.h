#pragma once

#include <optional>

#include "engine/draw/drawable.h"

namespace zomilo {

// Shows a sprite, tinted by its colour, or nothing while the sprite is empty.
class SpriteRenderer final : public Drawable {
  public:
    struct Def {
        Sprite sprite;
        Color color;
        int order = 0;
        std::optional<DropShadow> shadow;
        Blend blend = Blend::normal;
        bool flipX = false;
        bool flipY = false;
    };

    explicit SpriteRenderer(Def def);
    void Emit(std::vector<DrawItem>& items) const override;

    Sprite sprite;
    std::optional<DropShadow> shadow;
    Blend blend;
    // About the pivot.
    bool flipX;
    bool flipY;
};

// Covers a rectangle with copies of a sprite: a texture that can scroll.
class TiledSprite final : public Drawable {
  public:
    struct Def {
        Sprite sprite;
        // Centred on the sprite's own middle. 0 on an axis is the sprite's size.
        Vec2 size{};
        Color color;
        int order = 0;
    };

    explicit TiledSprite(Def def);
    void Emit(std::vector<DrawItem>& items) const override;
    // Moves the pattern by that many units.
    void Scroll(Vec2 distance);

    Sprite sprite;
    Vec2 size;
    // In sprite sizes. As it grows, the pattern moves left and down.
    Vec2 offset{};
};

// A rectangle of one colour, centred on its object.
class Fill final : public Drawable {
  public:
    struct Def {
        Vec2 size;
        Color color;
        int order = 0;
    };

    explicit Fill(Def def) : Drawable(def.color, def.order), size(def.size) {}
    void Emit(std::vector<DrawItem>& items) const override;

    Vec2 size;
};

// Its object's descendants show only inside it. It is not seen itself. A drawable obeys the nearest rectangle and the
// nearest sprite above it.
class SpriteMask final : public Drawable {
  public:
    struct Def {
        // Either where a sprite is opaque...
        Sprite sprite;
        // ...or, much cheaper to draw, an upright rectangle centred on the object.
        Vec2 size{};
    };

    explicit SpriteMask(Def def) : Drawable(kWhite, 0), sprite(std::move(def.sprite)), size(def.size) {}
    void Emit(std::vector<DrawItem>& items) const override;

    Sprite sprite;
    Vec2 size;
};

// Spawns a child that shows a sprite.
SpriteRenderer& SpawnSprite(Object& parent, SpriteRenderer::Def def, Vec2 position = {}, float z = 0);

}  // namespace zomilo
