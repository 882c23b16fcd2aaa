/*
 * Alternates two frames during work and returns to frame 0 at rest, where a false animationFrame0
 * means that nothing is left to change.
 */
#include "minigames/common/flipbook.h"

namespace zomilo {

bool Flipbook::Run(bool animate) {
    const bool swaps = animate ? animationTimer > frameTime : animationFrame0;
    if (swaps) {
        look.ChangeToSprite(animationFrame0 ? 0 : 1);
        animationFrame0 = !animationFrame0;
        animationTimer = 0;
    }
    if (!animate) {
        // This sets the sound timer to 1, so the next swap sounds only if soundGap is below 1.
        if (swaps) MakeSoundDue();
        return false;
    }
    const bool sounds = swaps && soundTimer > soundGap;
    if (sounds) soundTimer = 0;
    animationTimer += Time::Delta();
    soundTimer += Time::Delta();
    return sounds;
}

}  // namespace zomilo
