#pragma once

#include <string_view>

#include "engine/runtime.h"

namespace zomilo {

// A minigame's pictures, for the screens outside it. All are rasterised on demand.

// Discs 3 and 1.5 units across.
Sprite MinigameIcon(std::string_view code);
Sprite MinigameSmallIcon(std::string_view code);
// 0 to 3: top left, top right, bottom left, bottom right. Placed at (±1, ±1) they make the whole picture.
Sprite MinigamePiece(std::string_view code, int piece);
// The character in a skin from 0 to 8. At its SkinScale it is about 2 units across.
Sprite MinigamePortrait(std::string_view code, int skin);
float SkinScale(std::string_view code);

// The minigame's own sheet.
Sheet MinigameSheet(std::string_view code);

}  // namespace zomilo
