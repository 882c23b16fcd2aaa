#pragma once

#include <deque>
#include <string>

#include "engine/runtime.h"

// Films are staged as their sheets are drawn: in drawing units, 128 across a panel, with y down and angles clockwise.
namespace zomilo::film {

inline constexpr float kPanelSide = 128;

// From a film's units to the world's.
Vec2 ToWorld(Vec2 point);
Vec2 DrawnSize(const Sprite& sprite);

// Where a prop rests, relative to its parent.
struct Placing {
    Vec2 at{};
    double scale = 1;
    double turn = 0;
    bool mirrored = false;
    Color tint;
    bool hidden = false;
};

class Inventory;

// Something on a panel that a take can move: a sprite, or a group of props. A handle, cheap to copy.
// Whatever is added later is drawn in front, whichever prop it is added to, so a rig's limbs can interleave.
class Prop {
  public:
    struct Data {
        Inventory& inventory;
        Object& object;
        Placing rest;
        SpriteRenderer* renderer = nullptr;
        Sprite sprite;
    };

    Prop() = default;
    explicit Prop(Data& data) : data_(&data) {}
    bool operator==(const Prop&) const = default;

    Prop Group(const Placing& placing = {}) const;
    Prop Add(const Sprite& sprite, const Placing& placing = {}) const;
    // A colour that covers the panel wherever the camera looks.
    void Flood(Color colour) const;
    // Its settings are in the world's units.
    ParticleSystem& Emit(ParticleSystem::Def def) const;

    Object& object() const { return data_->object; }
    // None for a group.
    SpriteRenderer* renderer() const { return data_->renderer; }
    const Placing& Rest() const { return data_->rest; }

    // The stretch multiplies the scale at rest.
    void Place(Vec2 at, float turn, Vec2 stretch) const;
    // Back to how it was added.
    void Rewind() const;

  private:
    Data* data_ = nullptr;
};

// Keeps the props below its object, and hands out their drawing orders.
class Inventory final : public Component {
  public:
    explicit Inventory(int firstOrder) : nextOrder_(firstOrder) {}

    Prop Spawn(Object& parent, const Placing& placing, std::optional<Sprite> sprite = {});
    int TakeOrder() { return nextOrder_++; }
    void Rewind();

  private:
    std::deque<Prop::Data> props_;
    int nextOrder_;
};

}  // namespace zomilo::film
