#pragma once

#include <map>
#include <string>

#include "engine/current.h"
#include "engine/system/file_system.h"

namespace zomilo {

// Named integers that belong to the device. Changes are written at the end of their frame, whole or not at all.
//
// Of a damaged store, every line that reads is kept, and the others are left out, so that their keys read as their
// defaults. The first write keeps the damaged file beside the new one: as "NAME.damaged1" (or the next free number)
// when it was read in part, and as "NAME.unreadable1" when it could not be read at all.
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
    // Removes what writes of the store, or of its damaged copies, left half written when the game was killed. Only
    // while no other copy of the game can write there.
    void RemoveHalfWritten() { files_.RemoveHalfWritten(file_, {kDamaged, kUnreadable}); }

  private:
    static constexpr std::string_view kDamaged = "damaged";
    static constexpr std::string_view kUnreadable = "unreadable";

    using Values = std::map<std::string, int, std::less<>>;

    // The file that the first write must keep: none, one that was read in part, or one that could not be read.
    enum class Damage { none, partial, unreadable };

    static Values Parse(std::string_view text);
    static std::string Format(const Values& values);
    bool KeepDamaged();

    FileSystem& files_;
    std::filesystem::path file_;
    Values values_;
    bool changed_ = false;
    Damage damage_ = Damage::none;
    // What the damaged file held, when it was read in part.
    std::string damagedText_;
};

}  // namespace zomilo
