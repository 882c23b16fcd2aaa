/*
 * Writes numbers and lists as text and reads them back. Writers join the pieces with a comma or an
 * underscore; readers cut the text with Split and convert piece by piece. The numeric readers all
 * end in ParseNumber and reject a whole list for one bad piece, while the readers of flags and
 * codes accept any piece.
 */
#include "core/value_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zomilo {
namespace {

constexpr std::string_view kComma = ",";
constexpr std::string_view kUnderscore = "_";
constexpr std::string_view kWhitespace = " \t\r\n";

// XML Schema allows whitespace around a number and a plus sign before it.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // For text of white space alone the search gives npos, and removing more than the size is
    // undefined, hence the min. On the next line npos + 1 wraps to 0, which leaves an empty text
    // that from_chars refuses.
    text.remove_prefix(std::min(text.find_first_not_of(kWhitespace), text.size()));
    text = text.substr(0, text.find_last_not_of(kWhitespace) + 1);
    // from_chars takes no plus sign, so "+5" is cut to "5". "+-5" keeps its plus and fails, where
    // cutting it would read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // Both checks are needed: the first catches 2147483648 for an int, the second the rest of
    // "12a".
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

// Empty text is one empty piece and so gives no value, not an empty list. "1, 2" is accepted, as
// each piece is trimmed.
template <typename Number>
std::optional<std::vector<Number>> ParseNumbers(std::string_view text, std::string_view separator) {
    std::vector<Number> values;
    for (const std::string_view piece : Split(text, separator)) {
        const std::optional<Number> value = ParseNumber<Number>(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

}  // namespace

// The pieces are views into `text` and must not outlive it. The separator must not be empty, or
// the loop would find it at 0 forever. "1__0" gives "1", "" and "0".
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::string FloatToString(float value) {
    // XML Schema's spellings; fmt would write "nan" and "inf". ParseFloat reads these too, since
    // from_chars ignores their case.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "INF" : "-INF";
    std::string text = fmt::to_string(value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

std::string FloatArrayToString(std::span<const float> values) {
    std::vector<std::string> pieces(values.size());
    std::ranges::transform(values, pieces.begin(), FloatToString);
    return fmt::to_string(fmt::join(pieces, kComma));
}

std::optional<std::vector<float>> StringToFloatArray(std::string_view text) {
    return ParseNumbers<float>(text, kComma);
}

std::string IntArrayToString(std::span<const int> values) { return fmt::to_string(fmt::join(values, kComma)); }

std::optional<std::vector<int>> StringToIntArray(std::string_view text) { return ParseNumbers<int>(text, kComma); }

std::string SkinsArrayToString(std::span<const int> values) { return fmt::to_string(fmt::join(values, kUnderscore)); }

// The separators are not interchangeable: StringToIntArray takes "3_0_1" for a single piece and
// gives no value.
std::optional<std::vector<int>> SkinsStringToArray(std::string_view text) {
    return ParseNumbers<int>(text, kUnderscore);
}

std::string BoolArrayToString(std::span<const bool> flags) {
    // The d makes fmt write 1 and 0 instead of true and false.
    return fmt::format("{:d}", fmt::join(flags, kUnderscore));
}

std::optional<std::vector<bool>> StringToBoolArray(std::string_view text) {
    // Without this check the single empty piece from Split would read as one true flag.
    if (text.empty()) return std::nullopt;
    std::vector<bool> flags;
    for (const std::string_view piece : Split(text, kUnderscore)) flags.push_back(piece != "0");
    return flags;
}

std::string StringListToString(std::span<const std::string> codes) { return fmt::to_string(fmt::join(codes, kComma)); }

std::vector<std::string> LoadStringList(std::string_view text) {
    std::vector<std::string> codes;
    for (const std::string_view piece : Split(text, kComma)) {
        if (!piece.empty()) codes.emplace_back(piece);
    }
    return codes;
}

}  // namespace zomilo
