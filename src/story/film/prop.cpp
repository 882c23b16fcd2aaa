/*
 * Creates the props of a panel, poses them and puts them back to rest. Each prop is a handle to
 * data kept by its Inventory, so copies of it act on the same object and are good only while that
 * inventory lives. Place converts from drawing units and applies the resting scale; Rewind goes
 * through it too, so both follow the same conventions.
 */
#include "story/film/prop.h"

namespace zomilo::film {
namespace {

constexpr float kUnitsPerWorldUnit = 16;
// 32 world units, four times the side of a panel, which leaves room for the camera to pan and zoom
// out.
constexpr float kFloodSide = 4 * kPanelSide / kUnitsPerWorldUnit;

}  // namespace

Vec2 ToWorld(Vec2 point) { return Vec2{point.x, -point.y} / kUnitsPerWorldUnit; }

Vec2 DrawnSize(const Sprite& sprite) { return sprite.Size() * kUnitsPerWorldUnit; }

Prop Prop::Group(const Placing& placing) const { return data_->inventory.Spawn(object(), placing); }

Prop Prop::Add(const Sprite& sprite, const Placing& placing) const {
    return data_->inventory.Spawn(object(), placing, sprite);
}

void Prop::Flood(Color colour) const {
    object().Add<Fill>({.size = Vec2{kFloodSide}, .color = colour, .order = data_->inventory.TakeOrder()});
}

ParticleSystem& Prop::Emit(ParticleSystem::Def def) const {
    def.order = data_->inventory.TakeOrder();
    return object().Add<ParticleSystem>(std::move(def));
}

void Prop::Place(Vec2 at, float turn, Vec2 stretch) const {
    const Placing& rest = Rest();
    object().SetLocalPosition(ToWorld(at));
    // Flipping y reverses the sense of rotation, so the angle changes sign along with it.
    object().SetLocalRotation(-turn);
    // Mirroring negates the horizontal scale only: a resting scale of 2 becomes -2 by 2.
    object().SetScale(stretch * Vec2{rest.mirrored ? -rest.scale : rest.scale, rest.scale});
}

void Prop::Rewind() const {
    const Placing& rest = Rest();
    Place(rest.at, float(rest.turn), {1, 1});
    object().opacity = 1;
    object().SetActive(!rest.hidden);
    if (!renderer()) return;
    renderer()->color = rest.tint;
    // A prop that was added empty is dressed by its film, and stays so.
    if (data_->sprite) renderer()->sprite = data_->sprite;
}

Prop Inventory::Spawn(Object& parent, const Placing& placing, std::optional<Sprite> sprite) {
    // A deque does not move its elements when it grows at the end, so the pointers in earlier
    // handles stay good.
    Prop::Data& data = props_.emplace_back(*this, parent.Spawn({}), placing);
    if (sprite) {
        data.renderer = &data.object.Add<SpriteRenderer>({.order = TakeOrder()});
        data.sprite = *sprite;
    }
    const Prop prop(data);
    prop.Rewind();
    return prop;
}

void Inventory::Rewind() {
    for (Prop::Data& data : props_) Prop(data).Rewind();
}

}  // namespace zomilo::film
