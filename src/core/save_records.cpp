/*
 * Converts the save records to and from a Document, a root name with a flat list of named texts.
 * ForEachMember drives both directions: DocumentOf turns each visited member into an element, and
 * FromDocument looks each visited name up among the elements. The TextOf and ReadInto overloads
 * choose the text form by the member's type. Profiles of version 1 take the same path and are then
 * converted, so callers of ProfileFromDocument see SaveDataV2 only.
 */
#include "core/save_records.h"

#include <fmt/format.h>

#include <concepts>
#include <type_traits>
#include <unordered_map>

#include "core/value_text.h"

namespace zomilo {
namespace {

template <typename Record>
constexpr std::string_view kRootName;
template <>
constexpr std::string_view kRootName<SaveDataV2> = "SaveDataV2";
template <>
constexpr std::string_view kRootName<SaveData> = "SaveData";
template <>
constexpr std::string_view kRootName<DefaultSave> = "DefaultSave";

// Dropping the const lets one ForEachMember serve both writing, where the record is const, and
// reading, where its members are assigned.
template <typename Record, typename Kind>
concept RecordOf = std::derived_from<std::remove_const_t<Record>, Kind>;

// ForEachMember calls visit(element name, member) in the order of the document. It is the format's one definition.

void ForEachMember(RecordOf<DefaultSave> auto& record, auto&& visit) {
    visit("defaultSave", record.defaultSave);
    visit("timesSaved", record.timesSaved);
}

// The names are the stored format. If one changes, older saves lose that value without an error,
// because a member whose element is not found keeps its default.
template <RecordOf<ProfileRecord> Record>
void ForEachMember(Record& record, auto&& visit) {
    visit("profileNumber", record.profileNumber);
    visit("gameLevel", record.gameLevel);
    visit("storyLevel", record.storyLevel);
    visit("pachinkoDesign", record.pachinkoDesign);
    visit("pachinkoHole", record.pachinkoHole);
    // Neither version has the other's member, so the choice must be made at compile time. Both
    // elements take the same place in the order.
    if constexpr (RecordOf<Record, SaveDataV2>) {
        visit("slotsProgress", record.slotsProgress);
    } else {
        visit("pckLightsLevel", record.pckLightsLevel);
    }
    visit("marbles", record.marbles);
    visit("goldenMarbles", record.goldenMarbles);
    visit("goldenIndicator", record.goldenIndicator);
    visit("jackpots", record.jackpots);
    visit("unlockedMinigames", record.unlockedMinigames);
    visit("unlockedTracks", record.unlockedTracks);
    visit("playtime", record.playtime);
    visit("enabledTracks", record.enabledTracks);
    visit("trackPieces", record.trackPieces);
    visit("recentCinematics", record.recentCinematics);
    visit("MIX_scores", record.MIX_scores);
    visit("MAX_scores", record.MAX_scores);
    for (std::size_t i = 0; i < kAchievementFlags.size(); ++i) visit(kAchievementFlags[i].name, record.achievements[i]);
    visit("playedMinigames", record.playedMinigames);

    // Goes through all the minigames for one suffix before the next: MTO_skins, SQD_skins and so
    // on to TOP_skins, then MTO_pieces. The joined name is a temporary that dies after the visit,
    // so a visitor that keeps it must copy it.
    const auto visitGroup = [&](std::string_view suffix, auto member) {
        for (const std::string_view code : kMinigameCodes) {
            visit(std::string(code).append(suffix), record.minigames[code].*member);
        }
    };
    visitGroup("_skins", &MinigameRecord::skins);
    visitGroup("_pieces", &MinigameRecord::pieces);
    visitGroup("_scores", &MinigameRecord::scores);
    visitGroup("_enabledSkins", &MinigameRecord::enabledSkins);
    visitGroup("_enabledMinigame", &MinigameRecord::enabledMinigame);
}

std::optional<std::string> TextOf(int member) { return std::to_string(member); }
std::optional<std::string> TextOf(float member) { return FloatToString(member); }
std::optional<std::string> TextOf(const ListText& member) { return member; }
// Without a value there is no text, and DocumentOf then leaves the element out. A plain number is
// written even when it is 0.
std::optional<std::string> TextOf(const std::optional<int>& member) { return member ? TextOf(*member) : std::nullopt; }

template <typename Member, typename Value>
bool Assign(Member& member, const std::optional<Value>& value) {
    if (value) member = *value;
    return value.has_value();
}

bool ReadInto(int& member, std::string_view text) { return Assign(member, ParseInt(text)); }
bool ReadInto(float& member, std::string_view text) { return Assign(member, ParseFloat(text)); }
// A list cannot fail at this stage: its text is stored as it is, and whether its pieces are well
// formed is not checked here.
bool ReadInto(ListText& member, std::string_view text) { return Assign(member, ListText(text)); }
bool ReadInto(std::optional<int>& member, std::string_view text) { return Assign(member, ParseInt(text)); }

template <typename Record>
Document DocumentOf(const Record& record) {
    Document document{std::string(kRootName<Record>), {}};
    ForEachMember(record, [&](std::string_view name, const auto& member) {
        if (auto text = TextOf(member)) document.elements.push_back({std::string(name), std::move(*text)});
    });
    return document;
}

}  // namespace

Document ToDocument(const SaveDataV2& record) { return DocumentOf(record); }

Document ToDocument(const DefaultSave& record) { return DocumentOf(record); }

template <typename Record>
Parsed<Record> FromDocument(const Parsed<Document>& document) {
    if (!document.value) return Parsed<Record>::Failure(document.error);
    if (document.value->root != kRootName<Record>) {
        return Parsed<Record>::Failure(fmt::format("The root element is not <{}>", kRootName<Record>));
    }

    // The views point into `document`, which outlives the map. For a repeated element name,
    // emplace keeps the first text and ignores the later ones.
    std::unordered_map<std::string_view, std::string_view> texts;
    for (const Document::Element& element : document.value->elements) texts.emplace(element.name, element.text);

    Record record;
    std::string error;
    // The loop runs over the record's members and not over the elements, which is why unknown
    // elements go unnoticed. It does not stop at a bad number, so with several the error names the
    // last one visited.
    ForEachMember(record, [&](std::string_view name, auto& member) {
        const auto found = texts.find(name);
        if (found != texts.end() && !ReadInto(member, found->second)) error = fmt::format("<{}> is not a number", name);
    });
    return error.empty() ? Parsed<Record>::Success(std::move(record)) : Parsed<Record>::Failure(error);
}

// The template's body is in this source file, so other files can use it just for the records
// instantiated here.
template Parsed<SaveDataV2> FromDocument(const Parsed<Document>&);
template Parsed<SaveData> FromDocument(const Parsed<Document>&);
template Parsed<DefaultSave> FromDocument(const Parsed<Document>&);

// Copies the part that both versions share. The old pckLightsLevel is dropped and slotsProgress
// starts at 0.
SaveDataV2 SaveDataToSaveDataV2(const SaveData& datav1) { return SaveDataV2{datav1}; }

// The root names differ, so at most one attempt succeeds. A version 1 record with a bad number
// fails the first for that number and the second for its root, which gives no value.
std::optional<SaveDataV2> ProfileFromDocument(const Parsed<Document>& document) {
    if (const auto datav1 = FromDocument<SaveData>(document).value) return SaveDataToSaveDataV2(*datav1);
    return FromDocument<SaveDataV2>(document).value;
}

std::optional<SaveDataV2> ProfileFromXml(std::string_view text) { return ProfileFromDocument(FromXml(text)); }

}  // namespace zomilo
