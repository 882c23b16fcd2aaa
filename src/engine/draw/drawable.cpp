/*
 * Fills in what a drawable's items share, and turns a finished item into its shadow.
 */
#include "engine/draw/drawable.h"

#include "engine/world/object.h"

namespace zomilo {
namespace {

// Unused by other keys while serials stay below 2^39, so a shadow never shares its caster's key.
constexpr uint64_t kShadowKeyBit = uint64_t{1} << 63;

}  // namespace

DrawItem Drawable::Item(DrawItem::Kind kind, uint32_t part) const {
    return {
        .kind = kind,
        .key = Key(part),
        .toWorld = object().ToWorld(),
        .color = color,
        .order = order,
        .z = object().Z(),
    };
}

DrawItem DropShadow::CastBy(DrawItem item) const {
    item.key |= kShadowKeyBit;
    item.toWorld.origin += offset;
    item.color = color * kWhite.WithAlpha(item.color.a);
    item.blend = Blend::shadow;
    item.z += behind;
    return item;
}

}  // namespace zomilo
