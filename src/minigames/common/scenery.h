#pragma once

#include <functional>

#include "engine/runtime.h"

namespace zomilo {

// Behind all that a minigame places.
inline constexpr float kBackdropDepth = 50;

// Units a second, asked for anew in every frame, so that a change of level shows at once.
using Velocity = std::function<Vec2()>;

// That direction times a speed of the difficulty, which it keeps a reference to.
inline Velocity Along(Vec2 direction, const float& speed) {
    return [direction, &speed] { return direction * speed; };
}
Velocity Along(Vec2 direction, float&& speed) = delete;

// A still picture behind everything.
SpriteRenderer& AddBackdrop(Object& scene, Sprite sprite, float z = kBackdropDepth);

// A picture that repeats and scrolls without end.
class ScrollingLayer final : public Component {
  public:
    enum Axes { alongX = 1, alongY = 2, alongBoth = 3 };

    struct Def {
        Sprite sprite;
        // It repeats across the whole field on these, and keeps its own size on the other.
        Axes axes;
        Velocity velocity;
        Color color;
    };

    explicit ScrollingLayer(Def def);

  private:
    void Update() override { tiles_.Scroll(velocity_() * Time::Delta()); }

    TiledSprite& tiles_;
    Velocity velocity_;
};

// Adds a scrolling layer and its mirror image across the field: the two sides of a gorge, or a floor and a ceiling.
// The mirror image starts scrolled by `stagger`, which hides that it is one.
void AddFacingLayers(Object& scene, const ScrollingLayer::Def& def, float z, Vec2 stagger = {});

// Where an object may be. A side that is left out is no limit.
struct Bounds {
    float left = -kEndlessRay;
    float right = kEndlessRay;
    float bottom = -kEndlessRay;
    float top = kEndlessRay;

    constexpr bool Outside(Vec2 at) const { return at.x < left || at.x > right || at.y < bottom || at.y > top; }
};

// The whole life of most pooled things: every frame it moves its object, and then deactivates it if it is outside.
class Drifter final : public Component {
  public:
    struct Def {
        // None for an object that something else moves.
        Velocity velocity;
        Bounds bounds;
    };

    explicit Drifter(Def def) : def_(std::move(def)) {}

  private:
    void Update() override;

    Def def_;
};

// Scenery that passes again and again: every frame it moves its object, and then brings it back if it is outside.
class Wanderer final : public Component {
  public:
    struct Def {
        Velocity velocity;
        Bounds bounds;
        std::function<void(Object&)> comeBack;
        // When the scene starts, for what is not to begin where it was built.
        std::function<void(Object&)> begin;
    };

    explicit Wanderer(Def def) : def_(std::move(def)) {}

  private:
    void Start() override;
    void Update() override;

    Def def_;
};

// Shows these pictures in turn, without end.
void AddFrameLoop(SpriteRenderer& renderer, const std::vector<Sprite>& frames, float secondsEach);

// A motion without end that only shows: put it on a child that has the picture, not on what has the collider.
// Copies of it that stand side by side are out of step with each other.
class IdleMotion final : public Component {
  public:
    struct Def {
        // Seconds for there and back.
        float period = 1;
        // How far it goes each way: units, degrees, and the part by which it grows wider as it grows lower.
        Vec2 bob{};
        float sway = 0;
        float squash = 0;
        // Degrees a second.
        float spin = 0;
    };

    explicit IdleMotion(Def def);

  private:
    void Animate() override;

    Def def_;
    Vec2 restPosition_;
    Vec2 restScale_;
    float angle_;
    float phase_;
};

// Tilts an object into its sideways motion, smoothly. It only shows.
class Lean final : public Component {
  public:
    // Degrees clockwise for each unit a second to the right, and at most.
    Lean(float degreesPerSpeed, float most) : degreesPerSpeed_(degreesPerSpeed), most_(most) {}

  private:
    void OnEnable() override { lastX_ = object().X(); }
    void LateUpdate() override;

    float degreesPerSpeed_;
    float most_;
    float lastX_ = 0;
    float angle_ = 0;
};

}  // namespace zomilo
