#include "persistence/cloud_slots.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <random>

#include "core/save_records.h"
#include "core/value_text.h"

namespace zomilo {
namespace {

constexpr std::string_view kCounterMark = "-timesSaved-";
constexpr std::string_view kProfileMark = "<profileNumber>";
constexpr int kMarksInAGeneration = 1 << 16;
// The last generation whose marks all fit in an int.
constexpr int kLastGeneration = std::numeric_limits<int>::max() / kMarksInAGeneration;

}  // namespace

std::string SlotName(int slot) { return slot == kDeleteAllSlot ? "deleteAll" : fmt::format("save{}", slot); }

std::string DefaultSlotText(int timesSaved, std::string_view profileText) {
    return fmt::format("{}{}{}", timesSaved, kCounterMark, profileText);
}

int CounterOf(std::string_view text) {
    const std::optional<int> count = ParseInt(Split(text, kCounterMark)[0]);
    return count ? std::clamp(*count, 0, kMaxTimesSaved) : 0;
}

std::optional<DefaultSlot> ParseDefaultSlot(std::string_view text, std::string& log) {
    DefaultSlot slot;
    const std::vector<std::string_view> parts = Split(text, kCounterMark);
    if (!parts[0].empty()) log += "timesSaved.Length > 0-";
    if (ParseInt(parts[0])) {
        log += "isN-";
        slot.timesSaved = CounterOf(text);
    }

    const bool marked = parts.size() > 1;
    log += marked ? "aS.Length > 1-" : "aS.Length < 1-";
    slot.profileText = parts[marked ? 1 : 0];

    const bool numbered = slot.profileText.find(kProfileMark) != std::string::npos;
    log += numbered ? "aS.Length2 > 1-" : "aS.Length2 < 1-";
    const std::optional<int> profile = ProfileOf(slot.profileText);
    if (!profile) return std::nullopt;

    log += "aS.Length3 > 1-";
    slot.profile = *profile;
    return slot;
}

// The random part draws on the system's randomness, and not on the game's, whose draws stay as they were. A mark read
// from the cloud may be any number: one of the last generation, as only a hand could have written, is followed by
// another of that generation, which the devices that have seen it still hear of.
int NextDeleteAllMark(int seen) {
    const int generation = std::min(std::max(seen, 0) / kMarksInAGeneration, kLastGeneration - 1) + 1;
    std::random_device random;
    int mark = seen;
    while (mark == seen) mark = generation * kMarksInAGeneration + int(random() % kMarksInAGeneration);
    return mark;
}

int DeleteAllMarkOf(std::string_view text) {
    const std::optional<int> mark = ParseInt(text);
    return mark && *mark >= kMarksInAGeneration ? *mark : 0;
}

bool IsNewerDeleteAll(int mark, int seen) {
    return mark != 0 && mark != seen && mark / kMarksInAGeneration >= seen / kMarksInAGeneration;
}

std::optional<int> ProfileOf(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    const std::optional<SaveDataV2> record = ProfileFromXml(text);
    if (!record || !IsProfile(record->profileNumber)) return std::nullopt;
    return record->profileNumber;
}

}  // namespace zomilo
