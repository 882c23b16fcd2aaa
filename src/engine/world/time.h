#pragma once

#include <cstdint>

#include "engine/current.h"

namespace zomilo {

// The game's clock, in seconds. Every frame is one step long, whatever the display does.
class Time : public Current<Time> {
  public:
    static constexpr int kFramesPerSecond = 60;
    // The length of a frame in real time, and of a physics step.
    static constexpr float kStep = 1.0f / kFramesPerSecond;

    // Game time in this frame: 0 while paused.
    static float Delta() { return Get().delta_; }
    static float UnscaledDelta() { return kStep; }
    static double Now() { return Get().now_; }
    static int64_t Frame() { return Get().frame_; }

    static float Scale() { return Get().scale_; }
    // Takes effect with the next frame.
    static void SetScale(float scale) { Get().scale_ = scale; }

    void Advance() {
        delta_ = kStep * scale_;
        now_ += double{scale_} / kFramesPerSecond;
        ++frame_;
    }

  private:
    float scale_ = 1;
    float delta_ = kStep;
    double now_ = 0;
    int64_t frame_ = 0;
};

}  // namespace zomilo
