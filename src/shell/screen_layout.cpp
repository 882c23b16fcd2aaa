/*
 * Turns a screen size and a safe area in pixels into the places of the square field and the two
 * buttons, in units from the screen's middle. LayOut picks the upright or the sideways arrangement
 * by the safe area's shape, and either one looks up its button style by the margin left beside the
 * field. Nothing is stored, so equal arguments give equal layouts.
 */
#include "shell/screen_layout.h"

#include <span>

#include "engine/draw/camera.h"

namespace zomilo {
namespace {

struct StyleRow {
    // Half the margin that holds a button, in units, from which the row applies.
    float from;
    // The values stand in the order arrows, arrowScale, hideMargins, squareAspectRatio.
    ButtonStyle style;
};

using enum ArrowSet;

// clang-format off
constexpr StyleRow kUprightStyles[] = {
    {0.0f,  {none,       0, true,  2}},
    {0.3f,  {arrowsX025, 1, true,  1}},
    {0.5f,  {arrowsX05,  1, true,  0}},
    {0.65f, {arrowsX05,  1, false, 0}},
    {0.75f, {arrowsX075, 1, false, 0}},
    {1.0f,  {arrowsX1,   1, false, 0}},
    {1.4f,  {arrowsX1,   2, false, 0}},
    {2.5f,  {arrowsX1,   3, false, 0}},
    {4.0f,  {arrowsX1,   4, false, 0}},
};

constexpr StyleRow kSidewaysStyles[] = {
    {0.0f,  {none,       0, true,  2}},
    {0.25f, {arrowsX025, 1, true,  1}},
    {0.6f,  {arrowsX05,  1, true,  0}},
    {0.75f, {arrowsX05,  1, false, 0}},
    {1.1f,  {arrowsX075, 1, false, 0}},
    {1.3f,  {arrowsX1,   1, false, 0}},
    {3.0f,  {arrowsX1,   2, false, 0}},
};
// clang-format on

ButtonStyle StyleFor(float margin, std::span<const StyleRow> rows) {
    ButtonStyle style;
    // The last row that fits wins, so the rows must be sorted by rising `from`. An upright margin
    // of 3.5 is halved to 1.75, which passes 1.4 but not 2.5 and gives an arrow scale of 2.
    for (const StyleRow& row : rows) {
        if (margin / 2 >= row.from) style = row.style;
    }
    return style;
}

ScreenLayout Upright(const Rect& safe, float margin, float aspect) {
    const float seam = safe.min.y + margin;
    const float middle = safe.Center().x;
    const ButtonStyle style = StyleFor(margin, kUprightStyles);
    return {
        .field = {{safe.min.x, seam}, safe.max},
        .leftButton = {safe.min, {middle, seam}},
        .rightButton = {{middle, safe.min.y}, {safe.max.x, seam}},
        .style = style,
        .borderScale = aspect,
        .arrowScale = style.arrowScale * aspect * aspect,
    };
}

ScreenLayout Sideways(const Rect& safe, float margin) {
    const Rect field{{safe.min.x + margin, safe.min.y}, {safe.max.x - margin, safe.max.y}};
    const ButtonStyle style = StyleFor(margin, kSidewaysStyles);
    return {
        .field = field,
        .leftButton = {safe.min, {field.min.x, safe.max.y}},
        .rightButton = {{field.max.x, safe.min.y}, safe.max},
        .style = style,
        .borderScale = 1,
        .arrowScale = style.arrowScale,
    };
}

}  // namespace

std::optional<ScreenLayout> LayOut(Vec2 screenSize, const Rect& safeArea) {
    if (screenSize.x <= 0 || screenSize.y <= 0 || safeArea.Empty()) return std::nullopt;

    const float pixelsPerUnit = screenSize.y / kInterfaceHeight;
    const Vec2 middle = screenSize * 0.5f;
    const Rect safe{(safeArea.min - middle) / pixelsPerUnit, (safeArea.max - middle) / pixelsPerUnit};
    // Margins are worked out in whole pixels first, so that a screen on the edge of a row does not round out of it.
    const Vec2 pixels = safeArea.Size();
    // A square safe area goes sideways with a margin of 0: the buttons have no width and the first
    // row hides them.
    if (pixels.x < pixels.y) return Upright(safe, (pixels.y - pixels.x) / pixelsPerUnit, pixels.x / pixels.y);
    return Sideways(safe, (pixels.x - pixels.y) / 2 / pixelsPerUnit);
}

}  // namespace zomilo
