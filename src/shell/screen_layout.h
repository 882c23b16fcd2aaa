#pragma once

#include <optional>

#include "engine/math.h"

namespace zomilo {

// The size at which a button's arrow is drawn.
enum class ArrowSet { none, arrowsX025, arrowsX05, arrowsX075, arrowsX1 };

// How the on-screen buttons look in the room that the play field leaves them.
struct ButtonStyle {
    ArrowSet arrows = ArrowSet::none;
    float arrowScale = 0;
    // There is no room for the borders.
    bool hideMargins = true;
    // 0: the buttons are usable; 1: they are small; 2: they are not shown. Above 0 the field's sides stand in for them.
    int squareAspectRatio = 2;

    bool operator==(const ButtonStyle&) const = default;
};

// Where things lie on the screen, in units from its middle. The screen is always 8 units high.
struct ScreenLayout {
    Rect field{{-4, -4}, {4, 4}};
    Rect leftButton;
    Rect rightButton;
    ButtonStyle style;
    // Borders and arrows shrink with a narrow screen.
    float borderScale = 1;
    float arrowScale = 0;
};

// Upright, the square field takes the top of the safe area and the buttons share the rest; sideways it takes the
// middle, with a button on each side. Both arguments are pixels. A screen without an area has no layout.
std::optional<ScreenLayout> LayOut(Vec2 screenSize, const Rect& safeArea);

}  // namespace zomilo
