/*
 * Collects the pictures of the prizes into tables: track covers by track number, skins and jigsaw
 * pieces by minigame code and then by number. The constructors fill the tables their objects keep,
 * while the two static functions build a fresh table on every call.
 */
#include "prize/unlock_assets.h"

#include "runs/minigame_art.h"

namespace zomilo {
namespace {

const Sheet kCovers = Sheet{"prize/covers"}.OnDemand();

}  // namespace

PCK_UnlockAssets::PCK_UnlockAssets() {
    // The track number doubles as the sheet's skin number, so one index finds the same track in
    // all four arrays.
    for (int track = 0; track < kTrackCount; ++track) {
        const Sheet cover = kCovers.Skin(track);
        tracks_big[track] = cover["cover"];
        tracks_big_L[track] = cover["left"];
        tracks_big_R[track] = cover["right"];
        tracks_small[track] = cover["small"];
    }
}

PerMinigame<SkinSprites> PCK_UnlockAssets::GetSkinsDictionary() {
    PerMinigame<SkinSprites> skins;
    for (std::string_view code : kMinigameCodes) {
        for (int skin = 0; skin < kSkinCount; ++skin) skins[code][skin] = MinigamePortrait(code, skin);
    }
    return skins;
}

PerMinigame<float> PCK_UnlockAssets::GetSkinsScale() {
    PerMinigame<float> scales;
    for (std::string_view code : kMinigameCodes) scales[code] = SkinScale(code);
    return scales;
}

PiecesArray::PiecesArray() {
    for (std::string_view code : kMinigameCodes) {
        for (int piece = 0; piece < kPiecesPerMinigame; ++piece) sprites[code][piece] = MinigamePiece(code, piece);
    }
}

}  // namespace zomilo
