/*
 * Applies the rules for what a profile owns: it gives out minigames and tracks, counts records and
 * skins, and turns the counts into a completion percentage and achievement flags. UnlockMinigame
 * is the one method here that adds to the lists of unlocked minigames; the other unlocking methods
 * for minigames go through it. The queries compute their answers from the stored state at each
 * call, so nothing needs refreshing after a change. The achievement flags are stored, and follow
 * the counts only when DeriveAchievements runs.
 */
#include "core/progress.h"

#include <algorithm>

namespace zomilo {
namespace {

constexpr auto kInitialMinigames = std::to_array<std::string_view>(
    {"MTO", "SQD", "PLU", "CNN", "CBL", "BAL", "GOT", "PPR", "SNW", "MNK", "PNG", "SEA"});
constexpr int kInitialTracks = 20;
// UnlockInitialMinigames fills this many entries without a bounds check, so a larger number would
// write past the track arrays.
static_assert(kInitialTracks <= kTrackCount);

// The survival record that earns an achievement on loading; one more than completion asks for.
constexpr int kAchievementRecord = 100;
constexpr int kStoryLevelAfterFirstEnding = 2;

constexpr int kAllSkins = kSkinCount * kMinigameCount;

// The percentage points that `have` out of `total` earn in a category that is worth `weight`.
float Points(int have, int total, int weight) { return static_cast<float>(have * weight) / static_cast<float>(total); }

}  // namespace

bool Progress::IsMinigameUnlocked(std::string_view code) const {
    return std::ranges::find(unlockedMinigames, code) != unlockedMinigames.end();
}

// The early return keeps unlockedMinigames free of duplicates, which AreAllMinigamesUnlocked
// relies on because it compares sizes only. An unknown code throws at the pieces, before either
// list has changed.
void Progress::UnlockMinigame(std::string_view code) {
    if (IsMinigameUnlocked(code)) return;
    minigamesPieces[code] = kPiecesPerMinigame;
    int& firstSkin = skinsDictionary[code][0];
    // Copies owned before the unlocking are kept: 0 becomes 1, but 3 stays 3.
    firstSkin = std::max(firstSkin, 1);
    unlockedMinigames.emplace_back(code);
    justUnlockedMinigames.emplace_back(code);
}

void Progress::UnlockInitialMinigames() {
    for (const std::string_view code : kInitialMinigames) UnlockMinigame(code);
    // Unlike UnlockTrack, this leaves enabledTracks as it is.
    std::fill_n(unlockedTracks.begin(), kInitialTracks, true);
    std::fill_n(trackPieces.begin(), kInitialTracks, kPiecesPerTrack);
}

void Progress::UnlockAllMinigames() {
    for (const std::string_view code : minigamesList) UnlockMinigame(code);
}

void Progress::CheckMinigamePiecesUnlockBug() {
    for (const std::string_view code : minigamesList) {
        if (minigamesPieces[code] >= kPiecesPerMinigame) UnlockMinigame(code);
    }
}

// A number outside 0 to 44 throws at the first line, so no array is left half changed.
void Progress::UnlockTrack(int trackNumber) {
    unlockedTracks.at(trackNumber) = true;
    trackPieces.at(trackNumber) = kPiecesPerTrack;
    enabledTracks.at(trackNumber) = true;
}

void Progress::UnlockAllTracks() {
    for (int track = 0; track < kTrackCount; ++track) UnlockTrack(track);
}

bool Progress::AreAllMinigamesUnlocked() const { return unlockedMinigames.size() >= minigamesList.size(); }

bool Progress::AreAllTracksUnlocked() const { return HowManyUnlockedTracks() == kTrackCount; }

bool Progress::AreAllSkinsCollected() const { return CountSkins(kCopiesForMedal) == kAllSkins; }

int Progress::HowManyUnlockedTracks() const { return static_cast<int>(std::ranges::count(unlockedTracks, true)); }

std::vector<int> Progress::GetUnlockedAndEnabledSkins(std::string_view code) const {
    std::vector<int> skins;
    for (int skin = 0; skin < kSkinCount; ++skin) {
        if (skinsDictionary[code][skin] > 0 && enabledSkins[code][skin]) skins.push_back(skin);
    }
    return skins;
}

int Progress::CountRecords(int score) const {
    const auto reaches = [score](const Scores& scores) { return scores[0] >= score; };
    return static_cast<int>(std::ranges::count_if(minigamesScores, reaches)) + reaches(MIXscores) + reaches(MAXscores);
}

int Progress::CountSkins(int copies) const {
    int count = 0;
    for (const SkinCopies& skins : skinsDictionary) {
        count += static_cast<int>(std::ranges::count_if(skins, [copies](int owned) { return owned >= copies; }));
    }
    return count;
}

// The weights add up to 130 and the deductions to 30, so a full profile reaches 100. Straight
// after the intro, the tracks give 20 * 30 / 45 - 10 = 3.33, the minigames 12 * 50 / 32 - 20 =
// -1.25 and their first skins 12 * 30 / 288 = 1.25, which shows as 3. A fresh profile comes to -30
// and shows as 0.
int Progress::CompletionPercent() const {
    int extraCopies = 0;
    for (const SkinCopies& skins : skinsDictionary) {
        for (const int copies : skins) extraCopies += std::max(copies - 1, 0);
    }

    // The two deductions take the intro's gift back out, so that a new player starts near zero.
    float percent = Points(HowManyUnlockedTracks(), kTrackCount, 30) - 10.0f;
    percent += Points(static_cast<int>(unlockedMinigames.size()), kMinigameCount, 50) - 20.0f;
    percent += Points(CountRecords(kCompletionRecord), kSurvivalEntryCount, 10);
    percent += Points(CountSkins(1), kAllSkins, 30);
    percent += Points(extraCopies, (kCopiesForMedal - 1) * kAllSkins, 10);

    // Any progress at all shows as one percent.
    return percent > 0.0f ? std::max(static_cast<int>(percent), 1) : 0;
}

// Flags are raised here but not lowered, so one earned earlier stays. A record of 99 counts
// towards completion but earns nothing here. _222, _333 and _999 are left alone.
void Progress::DeriveAchievements() {
    const int highRecords = CountRecords(kAchievementRecord);
    _111 |= jackpots >= 1;
    _444 |= highRecords > 0 || CountSkins(kCopiesForMedal) > 0;
    _555 |= marbles >= kMaxMarbles;
    _666 |= storyLevel >= kStoryLevelAfterFirstEnding;
    _777 |= std::ranges::any_of(skinsDictionary, [](const SkinCopies& skins) { return skins[kGoldenSkin] > 0; });
    _888 |= highRecords == kSurvivalEntryCount;
}

void Progress::ResetAchievements() {
    for (const AchievementFlag& achievement : kAchievementFlags) this->*achievement.flag = false;
}

}  // namespace zomilo
