#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "story/film/prop.h"

namespace zomilo::film {

// All that happens to one prop in one take.
struct Part {
    // What waves add to the keyed pose.
    struct Offset {
        Vec2 at{};
        float turn = 0;
        Vec2 stretch{1, 1};
    };
    using Wave = std::function<void(float time, Offset& offset)>;

    explicit Part(const Prop& of);
    // The same prop, held where this part leaves it.
    Part Continued() const;
    Track ToTrack() const;

    Prop prop;
    std::vector<Key<Vec2>> at, stretch;
    std::vector<Key<float>> turn, opacity;
    // Empty unless keyed, so that a group's tint and a film's own changes are left alone.
    std::vector<Key<Color>> tint;
    std::vector<Key<Sprite>> sprite;
    std::vector<Key<bool>> shown;
    std::vector<Wave> waves;
};

// Writes a prop's part. Every direction begins at the time last given to At, from wherever the prop then is.
// Moves of one kind must be written in the order of their times; waves ride on top of them in any order.
class Motion {
  public:
    // The length of a wave that goes on to the end of the take.
    static constexpr double kOnwards = 1e3;

    explicit Motion(Part& part) : part_(&part) {}

    Motion& At(double seconds);

    // ---- Moves

    Motion& Move(Vec2 to, double seconds = 0, Ease ease = Ease::inOut);
    // To that far from where it rests.
    Motion& Shift(Vec2 offset, double seconds = 0, Ease ease = Ease::inOut);
    // In an arc of that height.
    Motion& Hop(Vec2 to, double height, double seconds);
    Motion& Turn(double degrees, double seconds = 0, Ease ease = Ease::inOut);
    // Both multiply the scale at rest.
    Motion& Scale(double factor, double seconds = 0, Ease ease = Ease::inOut);
    Motion& Stretch(Vec2 factors, double seconds = 0, Ease ease = Ease::inOut);
    // Both reach everything that has been added to the prop.
    Motion& Tint(Color colour, double seconds = 0);
    Motion& Fade(double opacity, double seconds = 0);
    Motion& Wear(const Sprite& sprite);
    Motion& Show();
    Motion& Hide();
    // Shows it, springing up from nothing.
    Motion& Pop(double seconds = 0.22);

    // ---- Waves

    Motion& Sway(double degrees, double period, double seconds = kOnwards);
    Motion& Bob(Vec2 reach, double period, double seconds = kOnwards);
    Motion& Pulse(double amount, double period, double seconds = kOnwards);
    Motion& Spin(double degreesPerSecond, double seconds = kOnwards);
    // Round an ellipse; the phase is in turns.
    Motion& Orbit(Vec2 radii, double period, double phase = 0);
    // Both die away. A positive squash is flat and wide.
    Motion& Squash(double amount);
    Motion& Shake(double reach, double seconds);

  private:
    // Calls the shape with a sine while the wave lasts.
    Motion& Oscillate(double period, double seconds, std::function<void(float swing, Part::Offset&)> shape);
    // Calls the shape with the share of the time that has passed, while the wave lasts.
    Motion& During(double seconds, std::function<void(float progress, Part::Offset&)> shape);

    Part* part_;
    float time_ = 0;
};

}  // namespace zomilo::film
