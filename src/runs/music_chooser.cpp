/*
 * Draws the next track at random from a list of tracks that are both unlocked and enabled.
 * GetAvailableTracks must fill that list before ChooseNextMusic can return a track. The current
 * and previous tracks carry over between calls, to avoid repeats.
 */
#include "runs/music_chooser.h"

#include <utility>

#include "engine/runtime.h"

namespace zomilo {
namespace {

// With this many, a track is left when the last two and the theme are all avoided.
constexpr size_t kPlentyOfTracks = 4;

}  // namespace

void MusicChooser::GetAvailableTracks(const Progress& progress) {
    availableTracks.clear();
    for (size_t track = 0; track < progress.unlockedTracks.size(); ++track) {
        if (progress.unlockedTracks[track] && progress.enabledTracks[track]) availableTracks.push_back(int(track));
    }
}

std::optional<int> MusicChooser::ChooseNextMusic(const Progress& progress, bool& firstMusic) {
    const bool any = !availableTracks.empty();
    // DrawTrack is evaluated before either field changes, so it still sees the last two tracks.
    previousTrackN = std::exchange(currentTrackN, any ? DrawTrack() : 0);
    fisrtMusicOfThisBatch = false;

    if (availableTracks.size() >= kPlentyOfTracks && std::exchange(firstMusic, false) &&
        progress.enabledTracks[kThemeTrack]) {
        currentTrackN = kThemeTrack;
    }
    return any ? std::optional(currentTrackN) : std::nullopt;
}

int MusicChooser::DrawTrack() const {
    if (availableTracks.size() == 1) return availableTracks.front();
    // Starts at random and walks on: with tracks 0, 1, 2 and 4, current 1 and previous 2, index 1
    // leads to 4.
    size_t index = size_t(RandomInt(0, int(availableTracks.size())));
    while (Avoids(availableTracks[index])) index = (index + 1) % availableTracks.size();
    return availableTracks[index];
}

bool MusicChooser::Avoids(int track) const {
    if (track == currentTrackN) return true;
    // With two or three tracks only the current one is barred, so the loop in DrawTrack can end.
    if (availableTracks.size() < kPlentyOfTracks) return false;
    return track == previousTrackN || (track == kThemeTrack && fisrtMusicOfThisBatch);
}

}  // namespace zomilo
