/*
 * Sets up what a scene is drawn through and keeps planes and overlays fitted to the field. Fit
 * does the placing, with a rectangle taken either from the screen controller's last layout or from
 * one worked out on the spot.
 */
#include "shell/stage.h"

#include "engine/draw/sprite_renderer.h"
#include "shell/screen_resolution_controller.h"

namespace zomilo {
namespace {

void Fit(Object& object, const Rect& field, float side) {
    object.SetPosition(kInterfaceCenter + field.Center());
    // The field is square, so its width is enough: a field 4.5 units wide and a side of 9 give a
    // scale of 0.5.
    object.SetScale(field.Size().x / side);
}

}  // namespace

Stage AddStage(Object& scene, Color background, Vec2 center, int planeOrder) {
    Camera& camera = scene.Spawn({.name = "Camera", .position = center}).Add<Camera>();
    camera.background = background;
    camera.size = kFieldSize / 2;

    // SceneChangeController looks for this tag and keeps the curtain closed until it finds a new
    // plane.
    Object& plane = scene.Spawn({.name = "RenderPlane", .tag = Tag::renderPlane});
    plane.SetPosition(kInterfaceCenter);
    plane.Add<RenderPlane>(camera, planeOrder);
    plane.Add<RenderPlanePositionController>();
    return {camera, plane};
}

Object& SpawnFieldOverlay(Object& parent, std::string name) {
    Object& overlay = parent.Spawn({.name = std::move(name)});
    overlay.SetPosition(kInterfaceCenter);
    overlay.Add<SpriteMask>({.size = {kFieldSize, kFieldSize}});
    overlay.Add<FieldFitter>(kFieldSize);
    return overlay;
}

void FieldFitter::UpdateTransform() {
    if (screenResolutionController) Fit(object(), screenResolutionController->Layout().field, side_);
}

void TransformScreenCanvasController::UpdateCanvasTransform() {
    const Vec2 size{Screen::Get().Width(), Screen::Get().Height()};
    // This uses the whole screen, not the safe area, and leaves the object as it was if the screen
    // has no size.
    if (const auto layout = LayOut(size, {{0, 0}, size})) Fit(object(), layout->field, kFieldSize);
}

}  // namespace zomilo
