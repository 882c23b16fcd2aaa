#pragma once

#include "engine/draw/drawable.h"

namespace zomilo {

// The screen shows the interface: the part of the world around this point, always this many units high. The play field
// lies around the origin, and is seen only through a Camera and its RenderPlane.
inline constexpr Vec2 kInterfaceCenter{-100, 0};
inline constexpr float kInterfaceHeight = 8;

// Sees a square of the world around its object, turning with it. Whatever lies there is seen, whichever scene it is of.
class Camera final : public Drawable {
  public:
    Camera() : Drawable(kWhite, 0) {}
    void Emit(std::vector<DrawItem>& items) const override;

    Color background = kBlack;
    // Half the square's side, in units: less zooms in.
    float size = 4;
};

// A square of the interface that shows what a camera sees.
class RenderPlane final : public Drawable {
  public:
    // At scale 1.
    static constexpr float kSide = 10;

    explicit RenderPlane(const Camera& camera, int drawOrder = 0) : Drawable(kWhite, drawOrder), camera_(camera) {}
    void Emit(std::vector<DrawItem>& items) const override;

  private:
    const Camera& camera_;
};

}  // namespace zomilo
