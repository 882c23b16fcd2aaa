#pragma once

#include <functional>

#include "engine/anim/curve.h"
#include "engine/art/sheet.h"

namespace zomilo {

class Component;
class Drawable;
class Object;
class SpriteRenderer;

// Poses something for a time of its clip, in seconds. When the clip ends, the last pose stays.
using Track = std::function<void(float time)>;

namespace track {

// All relative to the object's parent.
Track Position(Object& object, Curve<Vec2> keys);
Track X(Object& object, Curve<float> keys);
Track Y(Object& object, Curve<float> keys);
Track Rotation(Object& object, Curve<float> keys);
Track Scale(Object& object, Curve<Vec2> keys);
// The same scale on both axes.
Track Size(Object& object, Curve<float> keys);

Track Opacity(Object& object, Curve<float> keys);
Track Tint(Drawable& drawable, Curve<Color> keys);
Track Frames(SpriteRenderer& renderer, Curve<Sprite> keys);
Track Active(Object& object, Curve<bool> keys);
Track Enabled(Component& component, Curve<bool> keys);
// Any other number, such as a camera's size.
Track Value(float& value, Curve<float> keys);

}  // namespace track
}  // namespace zomilo
