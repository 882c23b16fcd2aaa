#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/document.h"
#include "core/progress.h"

// The records as they are stored; docs/saves.md describes them. A member without a value has no element.

namespace zomilo {

// A list in one of the forms of core/value_text.h.
using ListText = std::optional<std::string>;

// The members whose element names begin with a minigame's code.
struct MinigameRecord {
    ListText skins;
    std::optional<int> pieces;
    ListText scores;
    ListText enabledSkins;
    std::optional<int> enabledMinigame;

    bool operator==(const MinigameRecord&) const = default;
};

// What both versions of the profile record hold.
struct ProfileRecord {
    int profileNumber = 0;
    int gameLevel = 0;
    int storyLevel = 0;
    int pachinkoDesign = 0;
    ListText pachinkoHole;
    int marbles = 0;
    int goldenMarbles = 0;
    int goldenIndicator = 0;
    int jackpots = 0;
    ListText unlockedMinigames;
    ListText unlockedTracks;
    int playtime = 0;
    ListText enabledTracks;
    ListText trackPieces;
    ListText recentCinematics;
    ListText MIX_scores;
    ListText MAX_scores;
    // In the order of kAchievementFlags.
    std::array<int, kAchievementFlags.size()> achievements{};
    ListText playedMinigames;
    PerMinigame<MinigameRecord> minigames;

    bool operator==(const ProfileRecord&) const = default;
};

// The profile record.
struct SaveDataV2 : ProfileRecord {
    float slotsProgress = 0.0f;

    bool operator==(const SaveDataV2&) const = default;
};

// The profile record of version 1, read only to convert it.
struct SaveData : ProfileRecord {
    int pckLightsLevel = 0;
};

inline constexpr int kMaxTimesSaved = 3599940;
constexpr int NextTimesSaved(int timesSaved) { return timesSaved < kMaxTimesSaved ? timesSaved + 1 : 0; }

// The pointer record: the profile to load at start-up, and how often this device's game has been saved.
struct DefaultSave {
    int defaultSave = 0;
    int timesSaved = 0;
};

Document ToDocument(const SaveDataV2& record);
Document ToDocument(const DefaultSave& record);

// Reads one of the three records. Fails when the root has another name or a number is not one; skips unknown elements.
template <typename Record>
Parsed<Record> FromDocument(const Parsed<Document>& document);

SaveDataV2 SaveDataToSaveDataV2(const SaveData& datav1);

// Reads a profile record of either version.
std::optional<SaveDataV2> ProfileFromDocument(const Parsed<Document>& document);
std::optional<SaveDataV2> ProfileFromXml(std::string_view text);

}  // namespace zomilo
