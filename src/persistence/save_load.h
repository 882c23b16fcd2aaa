#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/save_records.h"
#include "engine/runtime.h"
#include "persistence/save_medium.h"
#include "persistence/store_saves.h"

namespace zomilo {

// Owns the save files: the nine profiles and the pointer file. Every operation is complete when it returns.
//
// A write replaces its file whole or not at all, and returns whether it did. A file that cannot be read is set aside
// under another name before its own is written again, and a copy of a profile that the load repaired is kept.
//
// A store build saves in the store's remote storage, with a copy on the device that is played while the store's client
// is not there; each start with the client makes the two one again (StoreSaves).
class SaveLoad : public Component {
  public:
    SaveLoad();

    bool IsInitialized() const { return initialized; }
    // Whether the files are those of the store's remote storage, not the device's.
    bool SavesRemotely() const;

    bool WriteData(const SaveDataV2& data, int saveFile);
    bool WriteDefaultSave(const DefaultSave& data);
    // A version-1 record comes back converted.
    std::optional<SaveDataV2> Load(int saveFile);
    std::optional<DefaultSave> LoadDefaultSave();
    void DeleteAll();

    // The profile's XML text, with every line ending in "\n", as this game writes the record in the file: a file of its
    // own to the letter, and a damaged one well-formed. Nothing when it holds no record.
    std::optional<std::string> ReadSave(int saveFile);
    // Whether the profile's file is there but holds no record that reads.
    bool Unreadable(int saveFile);
    // Whether a text of ReadSave is a profile that has never been played, such as is made for a missing file.
    static bool IsBlank(std::string_view text, int saveFile);
    bool WriteDataFromAndroidCloud(std::string_view s, int saveFile);
    // Keeps the cloud's text of a profile beside the device's file, which it does not replace: the device has played
    // that profile since. Returns whether nothing that differs was left unkept.
    bool KeepCloudCopy(std::string_view s, int saveFile);
    // Moves the profile's file aside, as NAME.old, for a delete-all on another device has erased what it holds. Returns
    // whether no file is left in its place.
    bool SetAsideErased(int saveFile);
    // Writes the profile's text to its own cloud slot, or with the save counter to the default slot.
    void CopySaveToAndroidCloud(int saveFile, bool defaultSave);
    void ReplaceFromAndroidCloud();

  private:
    void Awake() override;
    void Start() override;

    void MoveOldSave(const std::string& name);
    SaveMedium& Medium();
    bool WriteRecord(const std::string& name, const Document& document);
    bool Write(SaveMedium& medium, const std::string& name, std::string_view bytes);

    const std::filesystem::path persistentSavesPath;
    LocalSaves local_;
    RemoteSaves remote_;
    StoreSaves store_;
    // The files whose last load gave nothing. One that seemed to be missing may only have been out of reach.
    std::set<std::string> notLoaded_;
    // The profiles whose last load repaired something: what the game writes of them differs from the file. Each is kept
    // beside itself as it was before it is written again.
    std::set<std::string> repaired_;
    // The remote saves could not be made whole, and the device's are: until the next start these are played.
    bool playOnDevice_ = false;
    bool initialized = false;
};

inline Ref<SaveLoad> saveLoad;

}  // namespace zomilo
