#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace zomilo {

// Every minigame by its code, which is also the name of its scene. The order is that of the save record.
inline constexpr auto kMinigameCodes = std::to_array<std::string_view>({
    "MTO", "SQD", "PLU", "CNN", "CBL", "BAT", "SPR", "BAL", "GOT", "PPR", "SNW", "MNK", "ZIP", "FTL", "SQR", "FLA",
    "FRO", "PNG", "SEA", "SWO", "BEE", "DUC", "CRA", "WGN", "SHI", "HEL", "RAT", "PLA", "SNK", "SKI", "BWL", "TOP",
});
inline constexpr int kMinigameCount = kMinigameCodes.size();

// The position of `code` in kMinigameCodes, or kMinigameCount for any other text ("NOT", "MIX" and "MAX" too).
constexpr int MinigameIndex(std::string_view code) {
    return static_cast<int>(std::ranges::find(kMinigameCodes, code) - kMinigameCodes.begin());
}

// One value per minigame, looked up by code. Iterating gives the values in the order of kMinigameCodes.
template <typename T>
class PerMinigame {
  public:
    PerMinigame() = default;
    explicit PerMinigame(const T& value) { values_.fill(value); }

    static constexpr bool contains(std::string_view code) { return MinigameIndex(code) < kMinigameCount; }

    // Throws std::out_of_range for a code that the table does not contain.
    T& operator[](std::string_view code) { return values_.at(static_cast<std::size_t>(MinigameIndex(code))); }
    const T& operator[](std::string_view code) const {
        return values_.at(static_cast<std::size_t>(MinigameIndex(code)));
    }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    bool operator==(const PerMinigame&) const = default;

  private:
    std::array<T, kMinigameCount> values_{};
};

}  // namespace zomilo
