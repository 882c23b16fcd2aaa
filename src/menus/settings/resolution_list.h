#pragma once

#include <vector>

#include "engine/runtime.h"

namespace zomilo {

// The window as it is now.
struct WindowState {
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const WindowState&) const = default;
};

// The sizes that the resolution picker offers, ascending by width, then by height.
struct ResolutionList {
    std::vector<Resolution> resolutions;
    // The window's own size, which is always among them.
    size_t selection = 0;
};

// From the monitor's modes, in ascending order, and its current refresh rate (0 if it reports none): each size once, in
// full screen only those of the monitor's shape, and the sizes whose height is 256 times a power of two.
ResolutionList ListResolutions(std::vector<Resolution> modes, int refreshRate, const WindowState& window);

}  // namespace zomilo
