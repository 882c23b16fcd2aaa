#pragma once

#include <map>
#include <string>

#include "engine/current.h"
#include "engine/system/file_system.h"

namespace zomilo {

// Named integers that belong to the device. Changes are written at the end of their frame, whole or not at all; a
// damaged store reads as empty.
class Preferences : public Current<Preferences> {
  public:
    Preferences(FileSystem& files, std::filesystem::path file);

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    // A key has no white space in it.
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    void SaveChanges();

  private:
    using Values = std::map<std::string, int, std::less<>>;

    static Values Parse(const std::string& text);

    FileSystem& files_;
    std::filesystem::path file_;
    Values values_;
    bool changed_ = false;
};

}  // namespace zomilo
