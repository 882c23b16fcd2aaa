#pragma once

#include <array>

#include "core/progress.h"
#include "engine/runtime.h"

namespace zomilo {

using SkinSprites = std::array<Sprite, kSkinCount>;
using PieceSprites = std::array<Sprite, kPiecesPerMinigame>;
using TrackSprites = std::array<Sprite, kTrackCount>;

// The pictures of the skins and tracks that can be won. They are rasterised only while they are drawn.
class PCK_UnlockAssets {
  public:
    PCK_UnlockAssets();

    static PerMinigame<SkinSprites> GetSkinsDictionary();
    // At its scale, a minigame's skin is about 2 units across.
    static PerMinigame<float> GetSkinsScale();

    // Round covers, 4 units across. A half keeps the whole cover's centre as its pivot.
    TrackSprites tracks_big;
    TrackSprites tracks_big_L;
    TrackSprites tracks_big_R;
    // 2 units across.
    TrackSprites tracks_small;
};

// The jigsaw pieces of every minigame: top left, top right, bottom left, bottom right.
class PiecesArray {
  public:
    PiecesArray();

    const PerMinigame<PieceSprites>& GetPiecesDictionary() const { return sprites; }

    PerMinigame<PieceSprites> sprites;
};

}  // namespace zomilo
