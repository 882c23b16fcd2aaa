#pragma once

#include <optional>
#include <vector>

#include "core/progress.h"

namespace zomilo {

// The game's theme: it opens the batch that follows the intro or the first ending, and no other.
inline constexpr int kThemeTrack = 3;

// Picks the tracks of runs, avoiding the last two where there are enough.
class MusicChooser {
  public:
    // For the start of a run or batch: what is unlocked or disabled later waits for the next.
    void GetAvailableTracks(const Progress& progress);
    // None when no track is available. `firstMusic` asks for the theme, and is cleared by the first choice among four
    // or more tracks.
    std::optional<int> ChooseNextMusic(const Progress& progress, bool& firstMusic);

    std::vector<int> availableTracks;
    int currentTrackN = 0;
    int previousTrackN = 0;
    bool fisrtMusicOfThisBatch = false;

  private:
    int DrawTrack() const;
    bool Avoids(int track) const;
};

}  // namespace zomilo
