/*
 * Turns a camera, and the plane that shows its view, into items which the renderer can pair by
 * key.
 */
#include "engine/draw/camera.h"

#include "engine/world/object.h"

namespace zomilo {

void Camera::Emit(std::vector<DrawItem>& items) const {
    DrawItem& item = items.emplace_back(Item(DrawItem::Kind::unseen));
    // The view is the square from (-1, -1) to (1, 1).
    item.toWorld = Affine::From(object().Position(), object().Rotation(), {size, size});
    item.color = background;
}

void RenderPlane::Emit(std::vector<DrawItem>& items) const {
    DrawItem& item = items.emplace_back(Item(DrawItem::Kind::plane));
    item.rect = Rect::Centered({kSide, kSide});
    // Equals the key of the camera's own item, as both use part 0.
    item.link = camera_.Key();
}

}  // namespace zomilo
