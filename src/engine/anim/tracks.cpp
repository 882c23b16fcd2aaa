/*
 * Builds the closures that pose a clip's targets. Each one owns its keys, evaluates them at the
 * clip's time and hands the value to a setter through Calling, or stores it in a plain field
 * through Writing. The target is held by reference.
 */
#include "engine/anim/tracks.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/world/object.h"

namespace zomilo::track {
namespace {

// The target must outlive the track, and the keys must not be empty, since Evaluate reads the
// first or last one.
template <class Target, class T>
Track Calling(Target& target, void (Target::*setter)(T), Curve<T> keys) {
    return [&target, setter, keys = std::move(keys)](float time) { (target.*setter)(keys.Evaluate(time)); };
}

// For fields without a setter: the value is overwritten at each call, so other code's changes last
// only until the next pose.
template <class T>
Track Writing(T& value, Curve<T> keys) {
    return [&value, keys = std::move(keys)](float time) { value = keys.Evaluate(time); };
}

}  // namespace

Track Position(Object& object, Curve<Vec2> keys) { return Calling(object, &Object::SetLocalPosition, std::move(keys)); }

Track X(Object& object, Curve<float> keys) { return Calling(object, &Object::SetLocalX, std::move(keys)); }

Track Y(Object& object, Curve<float> keys) { return Calling(object, &Object::SetLocalY, std::move(keys)); }

Track Rotation(Object& object, Curve<float> keys) {
    return Calling(object, &Object::SetLocalRotation, std::move(keys));
}

Track Scale(Object& object, Curve<Vec2> keys) {
    // The explicit Vec2 names the SetScale that takes both axes; Size names the one for a single
    // float.
    return Calling<Object, Vec2>(object, &Object::SetScale, std::move(keys));
}

Track Size(Object& object, Curve<float> keys) {
    return Calling<Object, float>(object, &Object::SetScale, std::move(keys));
}

Track Opacity(Object& object, Curve<float> keys) { return Writing(object.opacity, std::move(keys)); }

Track Tint(Drawable& drawable, Curve<Color> keys) { return Writing(drawable.color, std::move(keys)); }

Track Frames(SpriteRenderer& renderer, Curve<Sprite> keys) { return Writing(renderer.sprite, std::move(keys)); }

Track Active(Object& object, Curve<bool> keys) { return Calling(object, &Object::SetActive, std::move(keys)); }

Track Enabled(Component& component, Curve<bool> keys) {
    return Calling(component, &Component::SetEnabled, std::move(keys));
}

Track Value(float& value, Curve<float> keys) { return Writing(value, std::move(keys)); }

}  // namespace zomilo::track
