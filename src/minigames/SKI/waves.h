#pragma once

#include "engine/runtime.h"

namespace zomilo {

// A crest that runs to the left, each time at another height, pace and width.
class SKI_WaveController final : public Component {
  private:
    static constexpr float kEdge = 5;
    static constexpr Range kField{-4, 4};

    void Start() override { SetOut(Random(kField)); }
    void Update() override {
        object().Move({-speed * Time::Delta(), 0});
        if (object().X() < -kEdge) SetOut(kEdge);
    }
    void SetOut(float x) {
        object().SetPosition({x, Random(kField)});
        speed = Random(2, 3);
        object().SetScaleX(Random(0.5f, 1));
    }

    float speed = 0;
};

}  // namespace zomilo
