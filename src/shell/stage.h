#pragma once

#include "engine/draw/camera.h"
#include "engine/world/object.h"

namespace zomilo {

// The play field is a square of this many units, around its camera.
inline constexpr float kFieldSize = 8;

// Drawing orders in the interface. What a camera sees is ordered on its own, and may use any numbers.
namespace order {
inline constexpr int kPlane = 0;
// The plane of a film that plays over another scene.
inline constexpr int kFilmPlane = 1;
inline constexpr int kPauseShade = 5;
inline constexpr int kPauseMenu = 6;
inline constexpr int kCurtain = 10;
// The saving and cloud icons.
inline constexpr int kStatusIcons = 20;
inline constexpr int kButtons = 30;
inline constexpr int kConsole = 40;
}  // namespace order

struct Stage {
    Camera& camera;
    // The object tagged `renderPlane`.
    Object& plane;
};

// Gives a scene its camera and the drawing plane that shows it. Every scene calls this once: the curtain stays closed
// until it finds the plane. A scene that is loaded beside another stands somewhere else in the world, on kFilmPlane.
Stage AddStage(Object& scene, Color background, Vec2 center = {}, int planeOrder = order::kPlane);

// A sheet of glass over the play field, which no camera moves. Its children are placed in the field's units, -4 to 4,
// and are cut off at its edges. They take an order from the list above.
Object& SpawnFieldOverlay(Object& parent, std::string name);

// Keeps its object on the play field's square of the screen.
class FieldFitter : public Component {
  public:
    // `side` is the length of the object's square at scale 1.
    explicit FieldFitter(float side) : side_(side) {}

    void UpdateTransform();

    void OnEnable() override { UpdateTransform(); }
    void LateUpdate() override { UpdateTransform(); }

  private:
    const float side_;
};

class RenderPlanePositionController final : public FieldFitter {
  public:
    RenderPlanePositionController() : FieldFitter(RenderPlane::kSide) {}
};

// Like a FieldFitter of the field's size, but blind to the safe area: for a canvas that belongs to the whole screen.
class TransformScreenCanvasController : public Component {
  public:
    void UpdateCanvasTransform();
};

}  // namespace zomilo
