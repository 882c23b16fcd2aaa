/*
 * Turns the monitor's modes into the sizes to offer: it settles on a refresh rate, drops repeated
 * sizes, adds the pixel-perfect ones and finds the window's own. The steps rely on ascending
 * order, because duplicates must be neighbours, the last mode stands for the monitor, and the
 * merge needs sorted input.
 */
#include "menus/settings/resolution_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zomilo {
namespace {

using Resolutions = std::vector<Resolution>;

constexpr int kLowestPixelPerfectHeight = 256;

std::pair<int, int> SizeOf(const Resolution& mode) { return {mode.width, mode.height}; }
float AspectRatio(const Resolution& mode) { return float(mode.width) / float(mode.height); }

// The current rate wins, then the first mode that reports one; 0 means that no rate is known.
int ProperRefreshRate(const Resolutions& modes, int current) {
    if (current != 0) return current;
    const auto rated = std::ranges::find_if(modes, [](const Resolution& mode) { return mode.refreshRate != 0; });
    return rated != modes.end() ? rated->refreshRate : 0;
}

void KeepDistinctSizes(Resolutions& modes, int refreshRate) {
    // Compares neighbours by size alone, so 1920x1080 at 60 and at 144 become one entry. The loop
    // below then gives all entries the same rate.
    modes.erase(std::ranges::unique(modes, {}, SizeOf).begin(), modes.end());
    for (Resolution& mode : modes) mode.refreshRate = refreshRate;
}

void KeepMonitorShape(Resolutions& modes) {
    const float monitor = AspectRatio(modes.back());
    // Exact comparison works for true multiples: 1280x720 and 1920x1080 give the same float, while
    // 1366x768 differs slightly and goes.
    std::erase_if(modes, [&](const Resolution& mode) { return AspectRatio(mode) != monitor; });
}

// Those that `modes` lacks. They are square in a window.
Resolutions PixelPerfectResolutions(const Resolutions& modes, bool fullscreen) {
    const Resolution& monitor = modes.back();
    Resolutions sizes;
    // On a 1920x1080 monitor the heights are 256, 512 and 1024, with widths 455, 910 and 1820 in
    // full screen. Widths grow with the heights, so the result is sorted as Merged needs it.
    for (int height = kLowestPixelPerfectHeight; height <= monitor.height; height *= 2) {
        // A half goes to the even neighbour.
        const int width = fullscreen ? int(std::nearbyint(AspectRatio(monitor) * float(height))) : height;
        const Resolution size{width, height, monitor.refreshRate};
        if (std::ranges::find(modes, size) == modes.end()) sizes.push_back(size);
    }
    return sizes;
}

Resolutions Merged(const Resolutions& modes, const Resolutions& extra) {
    Resolutions merged;
    std::ranges::set_union(modes, extra, std::back_inserter(merged), {}, SizeOf, SizeOf);
    // The union holds a shared size once, so a total below the sum reveals an overlap. It is only
    // logged.
    if (merged.size() < modes.size() + extra.size()) {
        LogError("ERROR: Duplicated resolutions after removing duplicates.");
    }
    return merged;
}

// The index of the last entry of that size, which is inserted if there is none.
size_t FindOrInsert(Resolutions& modes, const Resolution& size) {
    // Backwards, since a size can still occur several times when no refresh rate is known.
    for (size_t i = modes.size(); i-- > 0;) {
        if (SizeOf(modes[i]) == SizeOf(size)) return i;
    }
    const auto larger =
        std::ranges::find_if(modes, [&](const Resolution& mode) { return SizeOf(mode) > SizeOf(size); });
    // Taken before the insertion, which invalidates the iterator. If no entry is larger, this is
    // the old size and the new entry goes last.
    const size_t index = size_t(larger - modes.begin());
    modes.insert(larger, size);
    return index;
}

}  // namespace

ResolutionList ListResolutions(std::vector<Resolution> modes, int refreshRate, const WindowState& window) {
    // The helpers call back() on the list, so it must not be empty.
    if (modes.empty()) modes.push_back({window.width, window.height, 0});
    const int properRefreshRate = ProperRefreshRate(modes, refreshRate);
    if (properRefreshRate != 0) {
        KeepDistinctSizes(modes, properRefreshRate);
        if (window.fullscreen) KeepMonitorShape(modes);
        modes = Merged(modes, PixelPerfectResolutions(modes, window.fullscreen));
    }
    const size_t selection = FindOrInsert(modes, {window.width, window.height, properRefreshRate});
    return {std::move(modes), selection};
}

}  // namespace zomilo
