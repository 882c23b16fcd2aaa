/*
 * Converts a profile's progress to the record that is stored, and back. Writing copies the members
 * and turns the tables into text. Reading starts from a fresh Progress and lets four readers
 * overwrite it with what decodes, forced into range, so a table whose text is unreadable keeps its
 * fresh values. Chaining the two shows what a load would change in a record, which is how SaveLoad
 * learns that a file was repaired.
 */
#include "persistence/profile_record.h"

#include <algorithm>
#include <cmath>

#include "core/game_level.h"
#include "core/value_text.h"

namespace zomilo {
namespace {

// For the counters that have no limit of their own: far out of reach, and far from overflowing.
constexpr int kMaxCounter = 1'000'000'000;

// The decoded list, or an empty one when the member is missing or does not decode.
template <typename Value>
std::vector<Value> Decode(const ListText& text, std::optional<std::vector<Value>> (*decoder)(std::string_view)) {
    return text ? decoder(*text).value_or(std::vector<Value>{}) : std::vector<Value>{};
}

// Fills a table of fixed meaning, unless the list is too short for it.
template <typename Value, std::size_t N>
void FillWhole(std::array<Value, N>& table, const std::vector<Value>& list) {
    if (list.size() >= N) std::copy_n(list.begin(), N, table.begin());
}

// Fills a table of tracks, whose number may have changed since the save. Tracks beyond the list get 0 or false.
template <typename Value>
void FillTracks(std::array<Value, kTrackCount>& table, std::vector<Value> list) {
    // Must come before the resize, which would turn an empty list into kTrackCount zeros and wipe
    // the fresh values.
    if (list.empty()) return;
    list.resize(kTrackCount);
    FillWhole(table, list);
}

std::vector<int> Clamped(std::vector<int> values, int max) {
    for (int& value : values) value = std::clamp(value, 0, max);
    return values;
}

void ReadCounters(const SaveDataV2& data, Progress& progress) {
    progress.storyLevel = std::clamp(data.storyLevel, 0, kLastStoryLevel);
    progress.playtime = std::clamp(data.playtime, 0, kMaxPlaytime);
    progress.marbles = std::clamp(data.marbles, 0, kMaxMarbles);
    progress.goldenMarbles = std::clamp(data.goldenMarbles, 0, kMaxCounter);
    FillWhole(progress.MIXscores, Clamped(Decode(data.MIX_scores, StringToIntArray), kMaxMarbles));
    FillWhole(progress.MAXscores, Clamped(Decode(data.MAX_scores, StringToIntArray), kMaxMarbles));
    for (std::size_t i = 0; i < kAchievementFlags.size(); ++i) {
        progress.*kAchievementFlags[i].flag = data.achievements[i] > 0;
    }
}

void ReadMachine(const SaveDataV2& data, Progress& progress) {
    if (data.pachinkoDesign >= 1 && data.pachinkoDesign <= kBoardDesignCount) {
        progress.pachinkoDesign = data.pachinkoDesign;
    }
    const std::vector<float> hole = Decode(data.pachinkoHole, StringToFloatArray);
    // One infinite or NaN value rejects the whole list. An empty list passes this test, but
    // FillWhole then ignores it.
    if (std::ranges::all_of(hole, [](float value) { return std::isfinite(value); })) {
        FillWhole(progress.pachinkoHole, hole);
    }
    // std::clamp hands NaN back unchanged, as its comparisons are all false, so NaN has to be
    // caught first.
    if (!std::isnan(data.slotsProgress)) progress.slotsProgress = std::clamp(data.slotsProgress, 0.0f, 1.0f);
    progress.goldenIndicator = data.goldenIndicator > 0;
    progress.jackpots = std::clamp(data.jackpots, 0, kMaxCounter);

    // Kept in a named string because Split returns views into it; views into the temporary from
    // value_or would dangle.
    const std::string recentText = data.recentCinematics.value_or("");
    const std::vector<std::string_view> recent = Split(recentText, ",");
    // A list of the wrong length is dropped whole, while in one of the right length an entry that
    // does not parse becomes 0 and its neighbours stay.
    if (recent.size() != progress.recentCinematics.size()) return;
    std::ranges::transform(recent, progress.recentCinematics.begin(), [](std::string_view film) {
        return std::clamp(ParseInt(film).value_or(0), 0, kFightCinematicCount);
    });
}

void ReadMinigame(const MinigameRecord& data, std::string_view code, Progress& progress) {
    FillWhole(progress.skinsDictionary[code], Clamped(Decode(data.skins, SkinsStringToArray), kCopiesForMedal));
    FillWhole(progress.minigamesScores[code], Clamped(Decode(data.scores, SkinsStringToArray), kMaxMarbles));
    FillWhole(progress.enabledSkins[code], Decode(data.enabledSkins, StringToBoolArray));
    if (data.pieces) progress.minigamesPieces[code] = std::clamp(*data.pieces, 0, kPiecesPerMinigame);
    if (data.enabledMinigame) progress.enabledMinigames[code] = *data.enabledMinigame == 1;
}

void ReadMinigames(const SaveDataV2& data, Progress& progress) {
    // A copy, since the list it may come from is cleared next. When the record has no list, these
    // are the initial minigames that CheckDataIntegrity has unlocked.
    const std::vector<std::string> unlocked =
        data.unlockedMinigames ? LoadStringList(*data.unlockedMinigames) : progress.unlockedMinigames;
    progress.unlockedMinigames.clear();
    // Walking the known codes instead of the stored ones drops unknown codes and duplicates and
    // fixes the order: with known codes A, B and C, a stored C,X,A,C becomes A,C.
    for (const std::string_view code : kMinigameCodes) {
        if (std::ranges::find(unlocked, code) != unlocked.end()) progress.unlockedMinigames.emplace_back(code);
        ReadMinigame(data.minigames[code], code, progress);
    }
    progress.playedMinigames = LoadStringList(data.playedMinigames.value_or(""));
}

void ReadTracks(const SaveDataV2& data, Progress& progress) {
    FillTracks(progress.unlockedTracks, Decode(data.unlockedTracks, StringToBoolArray));
    FillTracks(progress.enabledTracks, Decode(data.enabledTracks, StringToBoolArray));
    FillTracks(progress.trackPieces, Clamped(Decode(data.trackPieces, StringToIntArray), kPiecesPerTrack));
    for (int track = 0; track < kTrackCount; ++track) {
        // An unlocked track counts as complete whatever was stored, so 0 pieces beside a true flag
        // become kPiecesPerTrack. This needs both tables filled above.
        if (progress.unlockedTracks[track]) progress.trackPieces[track] = kPiecesPerTrack;
    }
}

}  // namespace

SaveDataV2 MakeRecord(const Progress& progress, int profile, int level) {
    SaveDataV2 data;
    data.profileNumber = profile;
    data.gameLevel = level;
    data.storyLevel = progress.storyLevel;
    data.pachinkoDesign = progress.pachinkoDesign;
    data.pachinkoHole = FloatArrayToString(progress.pachinkoHole);
    data.slotsProgress = progress.slotsProgress;
    // The only number capped on the way out; the others are written as they stand and meet their
    // limits at the next load.
    data.marbles = std::min(progress.marbles, kMaxMarbles);
    data.goldenMarbles = progress.goldenMarbles;
    data.goldenIndicator = progress.goldenIndicator;
    data.jackpots = progress.jackpots;
    data.unlockedMinigames = StringListToString(progress.unlockedMinigames);
    data.unlockedTracks = BoolArrayToString(progress.unlockedTracks);
    data.playtime = progress.playtime;
    data.enabledTracks = BoolArrayToString(progress.enabledTracks);
    data.trackPieces = IntArrayToString(progress.trackPieces);
    data.recentCinematics = IntArrayToString(progress.recentCinematics);
    data.MIX_scores = IntArrayToString(progress.MIXscores);
    data.MAX_scores = IntArrayToString(progress.MAXscores);
    for (std::size_t i = 0; i < kAchievementFlags.size(); ++i)
        data.achievements[i] = progress.*kAchievementFlags[i].flag;
    data.playedMinigames = StringListToString(progress.playedMinigames);
    for (const std::string_view code : kMinigameCodes) {
        data.minigames[code] = {
            .skins = SkinsArrayToString(progress.skinsDictionary[code]),
            .pieces = progress.minigamesPieces[code],
            .scores = SkinsArrayToString(progress.minigamesScores[code]),
            .enabledSkins = BoolArrayToString(progress.enabledSkins[code]),
            .enabledMinigame = progress.enabledMinigames[code] ? 1 : 0,
        };
    }
    return data;
}

// SaveLoad::IsBlank compares whole records with this one, so a changed default in Progress changes
// which stored profiles count as blank.
SaveDataV2 MakeFreshRecord(int profile) { return MakeRecord(Progress{}, profile, 0); }

// The initial minigames must be unlocked before ReadMinigames, which falls back on them. Only a
// missing list gets them, not one without a single known code. The profile number and level are
// not part of the result, so RecordAsLoaded handles both itself.
Progress CheckDataIntegrity(const SaveDataV2& data) {
    Progress progress;
    // Without this a record that lost its list would be past the intro with nothing to play.
    if (!data.unlockedMinigames) progress.UnlockInitialMinigames();
    ReadCounters(data, progress);
    ReadMachine(data, progress);
    ReadMinigames(data, progress);
    ReadTracks(data, progress);
    return progress;
}

SaveDataV2 RecordAsLoaded(const SaveDataV2& data, int profile) {
    SaveDataV2 loaded = MakeRecord(CheckDataIntegrity(data), profile, std::clamp(data.gameLevel, 0, kMaxLevel));
    // A mere change of order puts the stored text back: C,A loads as A,C, has the same codes and
    // is restored to C,A, so SaveLoad sees no repair. With C,A,C the duplicate is gone, the counts
    // differ, and the difference stays.
    const auto codes = [](const std::string& text) { return Split(text, ","); };
    if (data.unlockedMinigames &&
        std::ranges::is_permutation(codes(*data.unlockedMinigames), codes(*loaded.unlockedMinigames))) {
        loaded.unlockedMinigames = data.unlockedMinigames;
    }
    return loaded;
}

}  // namespace zomilo
