#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names and texts of the cloud's slots. Slots 1 to 9 hold the profiles' files as they are.

namespace zomilo {

// The slot that is read first: the save counter and the profile last played.
inline constexpr int kDefaultSlot = 0;

struct DefaultSlot {
    int timesSaved = 0;
    int profile = 0;
    std::string profileText;
};

std::string SlotName(int slot);

std::string DefaultSlotText(int timesSaved, std::string_view profileText);
// No value unless the text holds a profile. Appends what it finds on the way to the cloud manager's `log`.
std::optional<DefaultSlot> ParseDefaultSlot(std::string_view text, std::string& log);

// The profile that a slot's text is a record of. Text that has none must never replace a file.
std::optional<int> ProfileOf(std::string_view text);

}  // namespace zomilo
