#pragma once

#include "engine/draw/image_store.h"
#include "engine/draw/snapshot.h"

namespace zomilo {

// Draws the world on a canvas. A game that is not drawn has none, and pays for nothing.
class Renderer {
  public:
    // With threads, pictures are prepared in the background.
    Renderer(Canvas& canvas, Rasterizer& rasterizer, int threads) : canvas_(canvas), images_(rasterizer, threads) {}

    // After each frame of logic.
    void Capture();
    // `part` is how far the display's moment lies from the frame before the last (0) to the last (1).
    void Draw(float part = 1);

    // Sets about the pictures that have been looked up, and tells whether all are ready.
    bool Prepare();
    ImageStore& Images() { return images_; }

  private:
    Canvas& canvas_;
    ImageStore images_;
    Snapshot previous_;
    Snapshot latest_;
};

}  // namespace zomilo
