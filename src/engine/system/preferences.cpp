#include "engine/system/preferences.h"

#include <charconv>
#include <utility>

namespace zomilo {
namespace {

// The store is a line "key value" for each entry and then this line, which a file that was cut short lacks.
constexpr std::string_view kLastLine = "(end)";
constexpr std::string_view kBlanks = " \t\r\v\f";

// The next word of a line, taken off its front.
std::string_view TakeWord(std::string_view& line) {
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    const std::string_view word = line.substr(0, line.find_first_of(kBlanks));
    line.remove_prefix(word.size());
    return word;
}

}  // namespace

Preferences::Preferences(FileSystem& files, std::filesystem::path file) : files_(files), file_(std::move(file)) {
    const std::optional<std::string> text = files_.Read(file_);
    values_ = Parse(text.value_or(""));
    // Anything that the store would not write again as it is has lost something, or may have.
    if (text && *text != Format(values_)) {
        damage_ = Damage::partial;
        damagedText_ = *text;
    } else if (!text && files_.Exists(file_)) {
        damage_ = Damage::unreadable;
    }
}

// A line counts only with its line feed, since what follows the last one may be a number cut short.
Preferences::Values Preferences::Parse(std::string_view text) {
    Values values;
    for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n')) {
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (line == kLastLine) break;
        const std::string_view key = TakeWord(line);
        const std::string_view number = TakeWord(line);
        int value = 0;
        const std::from_chars_result read = std::from_chars(number.data(), number.data() + number.size(), value);
        const bool whole = !number.empty() && read.ec == std::errc{} && read.ptr == number.data() + number.size();
        if (!key.empty() && whole && TakeWord(line).empty()) values.insert_or_assign(std::string(key), value);
    }
    return values;
}

std::string Preferences::Format(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) text += fmt::format("{} {}\n", key, value);
    text += fmt::format("{}\n", kLastLine);
    return text;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    changed_ |= !HasKey(key) || GetInt(key) != value;
    values_[std::string(key)] = value;
}

void Preferences::DeleteKey(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
    values_.clear();
    changed_ = true;
}

void Preferences::SaveChanges() {
    if (!std::exchange(changed_, false)) return;
    if (!files_.CreateFolder(file_.parent_path()) || !KeepDamaged() ||
        !files_.WriteAtomically(file_, Format(values_))) {
        LogError("The preferences could not be written to {}.", file_.string());
    }
}

// Returns whether the damaged file, if there is one, is kept. One that was read in part is copied, so that the store
// holds it until the new one takes its place; one that could not be read is moved, or is gone by itself.
bool Preferences::KeepDamaged() {
    if (damage_ == Damage::none) return true;
    const std::string_view reason = damage_ == Damage::partial ? kDamaged : kUnreadable;
    std::filesystem::path aside;
    int number = 0;
    do {
        aside = fmt::format("{}.{}{}", file_.string(), reason, ++number);
    } while (files_.Taken(aside));
    const bool kept = damage_ == Damage::partial ? files_.WriteAtomically(aside, damagedText_)
                                                 : files_.Move(file_, aside) || !files_.Exists(file_);
    if (!kept) return false;
    Log("The preferences as they were are kept as {}", aside.string());
    damage_ = Damage::none;
    damagedText_.clear();
    return true;
}

}  // namespace zomilo
