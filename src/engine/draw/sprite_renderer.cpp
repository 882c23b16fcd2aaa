/*
 * Turns sprites, tiled patterns, rectangles and masks into draw items for the snapshot. Each Emit
 * adds to the end of the shared list; an empty sprite adds nothing, except in a mask, which then
 * uses its rectangle.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/world/object.h"

namespace zomilo {

SpriteRenderer::SpriteRenderer(Def def)
    : Drawable(def.color, def.order),
      sprite(std::move(def.sprite)),
      shadow(def.shadow),
      blend(def.blend),
      flipX(def.flipX),
      flipY(def.flipY) {}

void SpriteRenderer::Emit(std::vector<DrawItem>& items) const {
    if (!sprite) return;
    DrawItem item = Item(DrawItem::Kind::sprite);
    item.sprite = sprite;
    item.rect = sprite.Bounds();
    item.blend = blend;
    // Flipping comes before the shadow is cast, so the shadow is made from the mirrored item.
    if (flipX) item.toWorld.x *= -1;
    if (flipY) item.toWorld.y *= -1;
    if (shadow) items.push_back(shadow->CastBy(item));
    items.push_back(std::move(item));
}

TiledSprite::TiledSprite(Def def) : Drawable(def.color, def.order), sprite(std::move(def.sprite)), size(def.size) {
    // Settled once: a sprite assigned later does not change the size.
    if (size.x == 0) size.x = sprite.Size().x;
    if (size.y == 0) size.y = sprite.Size().y;
}

void TiledSprite::Scroll(Vec2 distance) {
    // Moving a sprite 2 units wide by 0.5 takes 0.25 from the offset, and fract turns -0.25 into
    // 0.75.
    if (sprite) offset = glm::fract(offset - distance / sprite.Size());
}

void TiledSprite::Emit(std::vector<DrawItem>& items) const {
    if (!sprite) return;
    DrawItem item = Item(DrawItem::Kind::tiles);
    item.sprite = sprite;
    const Vec2 middle = sprite.Bounds().Center();
    item.rect = {middle - size * 0.5f, middle + size * 0.5f};
    item.scroll = glm::fract(offset);
    items.push_back(std::move(item));
}

void Fill::Emit(std::vector<DrawItem>& items) const {
    items.push_back(Item(DrawItem::Kind::fill));
    items.back().rect = Rect::Centered(size);
}

void SpriteMask::Emit(std::vector<DrawItem>& items) const {
    // Unseen items are not painted, but the painter finds their rectangle or sprite by key.
    items.push_back(Item(DrawItem::Kind::unseen));
    items.back().sprite = sprite;
    items.back().rect = sprite ? sprite.Bounds() : Rect::Centered(size);
}

SpriteRenderer& SpawnSprite(Object& parent, SpriteRenderer::Def def, Vec2 position, float z) {
    return parent.Spawn({.position = position, .z = z}).Add<SpriteRenderer>(std::move(def));
}

}  // namespace zomilo
