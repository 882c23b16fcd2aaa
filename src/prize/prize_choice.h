#pragma once

#include <string_view>

#include "core/progress.h"

namespace zomilo {

// The capsule machine's animator knows the kinds by these numbers.
enum class PrizeKind { track = 0, minigame = 1, skin = 2, none };

struct Prize {
    PrizeKind kind = PrizeKind::none;
    // Of a minigame piece or a skin.
    std::string_view minigame;
    // The skin or the track.
    int index = -1;
    // The pieces or copies that the player had before this one.
    int owned = 0;
};

// Decides one visit's prizes, one after the other, apart from how they are shown.
class PrizeChoice {
  public:
    // Writes a minigame piece or a skin into the progress at once. A track piece is the caller's to add, and so is the
    // unlocking of whatever has become complete. The kind is `none` when there is nothing left to win.
    Prize ChoosePrize(Progress& progress, int rank);

    // This visit holds the profile's first jackpot.
    bool firstJackpot = false;
    bool minigamePieceDispensed = false;
    // The last skin of this jackpot was golden, so the next one is not.
    bool goldenSkinJustUnlocked = false;
    bool noSkinsLeft = false;
    // The kinds of the last prize and of the one before.
    PrizeKind previousUnlock = PrizeKind::none;
    PrizeKind rePreviousUnlock = PrizeKind::none;

  private:
    PrizeKind ChooseKind(const Progress& progress, int rank) const;
    float ChanceOfMinigame(int minigamesLeftToUnlock, int rank) const;
    float ChanceOfTrack(int tracksLeftToUnlock, int rank) const;

    Prize ChooseMinigame(Progress& progress);
    static Prize ChooseTrack(const Progress& progress);
    Prize ChooseSkin(Progress& progress, int rank);
};

}  // namespace zomilo
