#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names and texts of the cloud's slots. Slots 1 to 9 hold the profiles' files as they are.

namespace zomilo {

// The slot that is read first: the save counter and the profile last played.
inline constexpr int kDefaultSlot = 0;
// One more saved game beside the ten slots: the mark of the last delete-all, which tells the other devices that what
// they hold was erased. A delete-all writes it first, before it empties the ten.
inline constexpr int kDeleteAllSlot = 10;

struct DefaultSlot {
    int timesSaved = 0;
    int profile = 0;
    std::string profileText;
};

std::string SlotName(int slot);

std::string DefaultSlotText(int timesSaved, std::string_view profileText);
// The save counter in a default slot's text: 0 where there is none.
int CounterOf(std::string_view text);
// No value unless the text holds a profile. Appends what it finds on the way to the cloud manager's `log`.
std::optional<DefaultSlot> ParseDefaultSlot(std::string_view text, std::string& log);

// A delete-all's mark is a number: its generation, one more than that of the last mark that the device had seen,
// times 65536, plus a random number below that, so that two devices that delete all at once make two marks.
int NextDeleteAllMark(int seen);
// 0 when the text is no mark.
int DeleteAllMarkOf(std::string_view text);
// Whether a mark tells of a delete-all after the one last seen: not the same, nor one from before it, as a cloud put
// back from an old copy may hold.
bool IsNewerDeleteAll(int mark, int seen);

// The profile that a slot's text is a record of. Text that has none must never replace a file.
std::optional<int> ProfileOf(std::string_view text);

}  // namespace zomilo
