#pragma once

#include "minigames/common/skin_layer.h"

namespace zomilo {

// Swaps the two frames of a layer while a figure is at work, and says when the sound of that work is due.
struct Flipbook {
    SkinLayer& look;
    // Seconds that a frame shows, and that lie between two sounds at least.
    float frameTime;
    float soundGap;
    // The next swap shows frame 0.
    bool animationFrame0 = false;
    float animationTimer = 0;
    float soundTimer = 0;

    // Call it every frame. At rest it settles on frame 0. True when the sound is to be played.
    bool Run(bool animate);
    // The next swap sounds, however soon it comes.
    void MakeSoundDue() { soundTimer = 1; }
};

}  // namespace zomilo
