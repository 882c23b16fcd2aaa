#include "engine/system/preferences.h"

#include <sstream>
#include <utility>

namespace zomilo {
namespace {

// The store is a line "key value" for each entry and then this line, which a file that was cut short lacks.
constexpr std::string_view kLastLine = "(end)";

}  // namespace

Preferences::Preferences(FileSystem& files, std::filesystem::path file)
    : files_(files), file_(std::move(file)), values_(Parse(files.Read(file_).value_or(""))) {}

Preferences::Values Preferences::Parse(const std::string& text) {
    std::istringstream words(text);
    words.imbue(std::locale::classic());
    Values values;
    for (std::string key; words >> key;) {
        if (key == kLastLine) return values;
        if (!(words >> values[key])) break;
    }
    return {};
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
    std::string text;
    for (const auto& [key, value] : values_) text += fmt::format("{} {}\n", key, value);
    text += fmt::format("{}\n", kLastLine);
    if (!files_.CreateFolder(file_.parent_path()) || !files_.WriteAtomically(file_, text)) {
        LogError("The preferences could not be written to {}.", file_.string());
    }
}

}  // namespace zomilo
