/*
 * Finds a minigame's pictures by its code. Icons and pieces come from a frame sheet shared by all
 * minigames, into which the minigame's own card is put, while portraits come straight from its own
 * sheet. The functions keep no state, so each call builds its sheet anew.
 */
#include "runs/minigame_art.h"

namespace zomilo {
namespace {

constexpr float kUsualSkinScale = 1.5f;
constexpr std::pair<std::string_view, float> kOtherSkinScales[] = {
    {"MTO", 2}, {"ZIP", 2}, {"RAT", 2}, {"PLA", 2},     {"CNN", 1},
    {"SQR", 1}, {"SWO", 1}, {"SNK", 1}, {"FTL", 0.75f}, {"FLA", 0.75f},
};

Sheet FramesFor(std::string_view code) {
    return Sheet{"runs/minigame-art"}.With("card", MinigameSheet(code).Name() + "#card").OnDemand();
}

}  // namespace

Sheet MinigameSheet(std::string_view code) { return Sheet{fmt::format("minigames/{}/art", code)}; }

Sprite MinigameIcon(std::string_view code) { return FramesFor(code)["icon"]; }

Sprite MinigameSmallIcon(std::string_view code) { return FramesFor(code)["icon-small"]; }

Sprite MinigamePiece(std::string_view code, int piece) { return FramesFor(code)[fmt::format("piece-{}", piece)]; }

Sprite MinigamePortrait(std::string_view code, int skin) {
    return MinigameSheet(code).Skin(skin).OnDemand()["portrait"];
}

float SkinScale(std::string_view code) {
    // A code in the table, such as SNK, gets its own scale, here 1. A code that is not listed
    // falls through to 1.5.
    for (const auto& [other, scale] : kOtherSkinScales) {
        if (other == code) return scale;
    }
    return kUsualSkinScale;
}

}  // namespace zomilo
