#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/minigame_codes.h"

namespace zomilo {

inline constexpr int kFirstProfile = 1;
inline constexpr int kLastProfile = 9;
constexpr bool IsProfile(int number) { return number >= kFirstProfile && number <= kLastProfile; }

inline constexpr int kTrackCount = 45;
inline constexpr int kPiecesPerTrack = 2;
inline constexpr int kPiecesPerMinigame = 4;

inline constexpr int kSkinCount = 9;
inline constexpr int kGoldenSkin = 8;
// Where a skin is chosen, this index means the plain look.
inline constexpr int kNoSkin = 9;
// This many copies of a skin earn its medal; there are never more.
inline constexpr int kCopiesForMedal = 9;

inline constexpr int kLastStoryLevel = 3;
inline constexpr int kBoardDesignCount = 4;
inline constexpr int kFightCinematicCount = 4;
// The most that a counter shows and a save keeps.
inline constexpr int kMaxMarbles = 999;
// Seconds: 999 hours and 59 minutes.
inline constexpr int kMaxPlaytime = 3599940;

// Survival scores: [0] the record, [1] the last score.
using Scores = std::array<int, 2>;
using SkinCopies = std::array<int, kSkinCount>;
using SkinFlags = std::array<bool, kSkinCount>;

template <std::size_t N>
constexpr std::array<bool, N> AllTrue() {
    std::array<bool, N> flags{};
    flags.fill(true);
    return flags;
}

// What a profile has won and chosen, and the rules that need nothing else. `Progress{}` is a fresh profile.
struct Progress {
    static constexpr const auto& minigamesList = kMinigameCodes;

    // 0 tutorial visit, 1 main game, 2 after the first ending, 3 after the second.
    int storyLevel = 0;
    // Seconds.
    int playtime = 0;
    int marbles = 0;
    int goldenMarbles = 0;

    // The prize machine.
    int pachinkoDesign = 1;
    // The hole's x and y.
    std::array<float, 2> pachinkoHole{0.0f, -3.0f};
    // The progress bar, 0 to 1.
    float slotsProgress = 0.0f;
    bool goldenIndicator = false;
    // The prizes of all jackpots: a jackpot on n adds n.
    int jackpots = 0;
    // The last fight shown and the one before, 1 to kFightCinematicCount; 0 is none.
    std::array<int, 2> recentCinematics{};

    // Minigames.
    std::vector<std::string> unlockedMinigames;
    // Unlocked since the profile was loaded and not played yet; runs take these first. Not saved.
    std::vector<std::string> justUnlockedMinigames;
    // Played at least once in a normal run.
    std::vector<std::string> playedMinigames;
    PerMinigame<int> minigamesPieces;
    PerMinigame<bool> enabledMinigames{true};
    PerMinigame<SkinCopies> skinsDictionary;
    PerMinigame<SkinFlags> enabledSkins{AllTrue<kSkinCount>()};
    PerMinigame<Scores> minigamesScores;
    Scores MIXscores{};
    Scores MAXscores{};

    // Music tracks.
    std::array<bool, kTrackCount> unlockedTracks{};
    std::array<bool, kTrackCount> enabledTracks = AllTrue<kTrackCount>();
    std::array<int, kTrackCount> trackPieces{};

    // Achievements. Whoever sets one reports it with GlobalControl::UnlockAchievements.
    bool _111 = false;  // A first jackpot.
    bool _222 = false;  // A batch without a hit and with 50 marbles.
    bool _333 = false;  // A batch with 70 marbles.
    bool _444 = false;  // A first medal or high survival record.
    bool _555 = false;  // 999 marbles.
    bool _666 = false;  // The first ending.
    bool _777 = false;  // A golden skin.
    bool _888 = false;  // Every survival record is high.
    bool _999 = false;  // Every minigame, skin and track.

    bool IsMinigameUnlocked(std::string_view code) const;
    // Gives the minigame all its pieces and its first skin. Does nothing when it is unlocked already.
    void UnlockMinigame(std::string_view code);
    // The intro's gift: twelve minigames and twenty tracks.
    void UnlockInitialMinigames();
    void UnlockAllMinigames();
    // Unlocks the minigames that have all their pieces, as happens when the game ends in the middle of a prize.
    void CheckMinigamePiecesUnlockBug();
    void UnlockTrack(int trackNumber);
    void UnlockAllTracks();

    bool AreAllMinigamesUnlocked() const;
    bool AreAllTracksUnlocked() const;
    // Whether every skin has earned its medal.
    bool AreAllSkinsCollected() const;
    int HowManyUnlockedTracks() const;
    // The skins that the minigame may wear, in ascending order.
    std::vector<int> GetUnlockedAndEnabledSkins(std::string_view code) const;

    // How many of the kSurvivalEntryCount records are at least `score`.
    int CountRecords(int score) const;
    // How many skins of all minigames have at least `copies` copies.
    int CountSkins(int copies) const;
    // 0 to 100.
    int CompletionPercent() const;

    // Sets the achievement flags that follow from the rest.
    void DeriveAchievements();
    void ResetAchievements();

    bool operator==(const Progress&) const = default;
};

// Every minigame, "MIX" and "MAX".
inline constexpr int kSurvivalEntryCount = kMinigameCount + 2;
// The survival record from which an entry counts towards completion.
inline constexpr int kCompletionRecord = 99;

struct AchievementFlag {
    // What the save record and the achievement services call it.
    std::string_view name;
    bool Progress::*flag;
};

inline constexpr auto kAchievementFlags = std::to_array<AchievementFlag>({
    {"_111", &Progress::_111},
    {"_222", &Progress::_222},
    {"_333", &Progress::_333},
    {"_444", &Progress::_444},
    {"_555", &Progress::_555},
    {"_666", &Progress::_666},
    {"_777", &Progress::_777},
    {"_888", &Progress::_888},
    {"_999", &Progress::_999},
});

}  // namespace zomilo
