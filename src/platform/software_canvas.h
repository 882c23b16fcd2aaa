#pragma once

#include "engine/draw/canvas.h"

namespace zomilo {

// Draws into memory, where there is no window or no graphics card. It filters what is turned or scaled and places it
// between pixels, as a graphics card does; SDL's own software drawing does neither.
class SoftwareCanvas final : public Canvas {
  public:
    void BeginFrame(int width, int height, Color background) override;
    void SetClip(const Rect& pixels) override;
    void Draw(const Quad& quad) override;
    void BeginMasked(const Quad& mask) override;
    void EndMasked(const Quad& mask) override;

    const Image& Frame() const { return frame_; }

  private:
    Image frame_;
    // What is drawn under a mask gathers here.
    Image layer_;
    // A row of filtered pixels on their way to the frame.
    std::vector<uint32_t> scratch_;
    bool masked_ = false;
    Rect clip_;
};

}  // namespace zomilo
