#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text forms of the numbers and lists in a save record. None of them depends on the device's locale.
// A reader gives no value for text that is not of its form.

namespace zomilo {

// The pieces between the separators, empty ones included: there is always at least one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// The shortest XML Schema form that reads back as the same float.
std::string FloatToString(float value);

// "1.5,-3"
std::string FloatArrayToString(std::span<const float> values);
std::optional<std::vector<float>> StringToFloatArray(std::string_view text);

// "120,45"
std::string IntArrayToString(std::span<const int> values);
std::optional<std::vector<int>> StringToIntArray(std::string_view text);

// "3_0_1"
std::string SkinsArrayToString(std::span<const int> values);
std::optional<std::vector<int>> SkinsStringToArray(std::string_view text);

// "1_1_0". Every piece but "0" reads as true.
std::string BoolArrayToString(std::span<const bool> flags);
std::optional<std::vector<bool>> StringToBoolArray(std::string_view text);

// "MTO,SQD". Empty pieces are dropped.
std::string StringListToString(std::span<const std::string> codes);
std::vector<std::string> LoadStringList(std::string_view text);

}  // namespace zomilo
