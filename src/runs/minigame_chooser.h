#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_level.h"
#include "core/progress.h"

namespace zomilo {

// The scene that is played when no minigame can be.
inline constexpr std::string_view kFallbackMinigame = "NOT";

// Picks the minigames of runs, and repeats one as late as the choice allows.
class MinigameChooser {
  public:
    // A normal run serves what has just been unlocked first, and takes it off that list. `max` draws from the disabled
    // minigames too, and counts in survival only.
    std::string ChooseNextMinigame(Progress& progress, Mode mode, bool max);
    void UpdateRecentlyUsedMinigames(std::string_view minigame);
    void ResetRecentlyUsedMinigames() { recentlyUsedMinigames = {}; }

    // The oldest first; a slot that has not been used is empty.
    std::array<std::string, 9> recentlyUsedMinigames;
    // The candidates of the last choice, the recently used ones included.
    int unlockedAndEnabledMinigames = 0;

  private:
    std::vector<std::string> Repeats(const Progress& progress) const;
};

}  // namespace zomilo
