#include "persistence/save_load.h"

#include <vector>

#include "core/global_control.h"
#include "core/value_text.h"
#include "engine/runtime.h"
#include "persistence/play_cloud_data_manager.h"
#include "persistence/profile_record.h"
#include "persistence/steam_manager.h"

namespace zomilo {
namespace {

constexpr const char* kSavesFolder = "Saves";
constexpr const char* kPointerFile = "defaultSave.xml";

FileSystem& Files() { return Application::Get().Files(); }

std::string ProfileFile(int saveFile) { return fmt::format("save{}.xml", saveFile); }

std::vector<std::string> AllFiles() {
    std::vector<std::string> names;
    for (int saveFile = kFirstProfile; saveFile <= kLastProfile; ++saveFile) names.push_back(ProfileFile(saveFile));
    names.emplace_back(kPointerFile);
    return names;
}

// No value when there is no such file. The bytes that were read go to `read`, if it is given.
std::optional<Parsed<Document>> ReadDocument(SaveMedium& medium, const std::string& name, std::string* read = nullptr) {
    SaveMedium::Contents file = medium.Fetch(name);
    if (!file.bytes) {
        if (!file.exists) return std::nullopt;
        return Parsed<Document>::Failure(fmt::format("Could not read {}", name));
    }
    Parsed<Document> document = medium.Decode(*file.bytes);
    if (read) *read = std::move(*file.bytes);
    return document;
}

// Returns whether the name is free afterwards.
bool SetAside(SaveMedium& medium, const std::string& name) {
    const std::string aside = medium.FreeName(name, "unreadable");
    if (!medium.Rename(name, aside)) return !medium.Exists(name);
    Log("The unreadable {} is kept as {}", name, aside);
    return true;
}

// Keeps a copy of a file that the load repaired beside it, before the file is written again. Returns whether it did.
bool KeepRepaired(SaveMedium& medium, const std::string& name) {
    const std::optional<std::string> bytes = medium.Read(name);
    if (!bytes) return !medium.Exists(name);
    const std::string aside = medium.FreeName(name, "damaged");
    if (!medium.Write(aside, *bytes)) return false;
    Log("The repaired {} is kept as it was, as {}", name, aside);
    return true;
}

// Keeps a file that is about to be replaced by another text beside it, as the move keeps the older versions' files.
bool KeepReplaced(SaveMedium& medium, const std::string& name, std::string_view replacement) {
    const std::optional<std::string> bytes = medium.Read(name);
    if (!bytes) return false;
    if (*bytes == replacement) return true;
    const std::string aside = medium.FreeName(name, "old");
    if (!medium.Write(aside, *bytes)) return false;
    Log("{} is kept as {}", name, aside);
    return true;
}

}  // namespace

SaveLoad::SaveLoad()
    : persistentSavesPath(Application::Get().DataFolder() / kSavesFolder),
      local_(Files(), persistentSavesPath),
      store_(local_, remote_, AllFiles()) {}

void SaveLoad::Awake() { saveLoad = this; }

void SaveLoad::Start() {
    if (!Files().CreateFolder(persistentSavesPath)) LogError("Could not create {}", persistentSavesPath.string());
    // What a kill left half written. Only the game's own names are looked at, also in a working folder that the game
    // fell back on, and never a service's folder, where another device may be writing.
    if (Application::Get().HoldsDataFolder()) {
        for (const std::string& name : AllFiles()) {
            Files().RemoveHalfWritten(persistentSavesPath / name, {"old", "damaged", "unreadable"});
        }
        Files().RemoveHalfWritten(persistentSavesPath / StoreSaves::kDeleteAllFile, {});
    }
    // A working folder that the game only fell back on holds the user's own files, not older versions'.
    if (!Application::Get().DataFolderIsFallback()) {
        for (const std::string& name : AllFiles()) MoveOldSave(name);
    }
    // The game state's start, just before this one, has started the store's client, which stays as it is from then on.
    if (globalControl->steam && &Medium() == &remote_) {
        playOnDevice_ = !store_.DeleteRemoteFilesLeft() || !store_.TakeIn();
    }
    initialized = true;
}

// Older versions kept their files one folder up. Where both exist the newer version's is played and the other kept.
void SaveLoad::MoveOldSave(const std::string& name) {
    const std::filesystem::path old = persistentSavesPath.parent_path() / name;
    if (!Files().Exists(old)) return;
    const std::string target = local_.Exists(name) ? local_.FreeName(name, "old") : name;
    if (!Files().Move(old, persistentSavesPath / target)) LogError("Could not move {}", old.string());
}

bool SaveLoad::SavesRemotely() const {
    return globalControl->steam && !playOnDevice_ && SteamManager::RemoteStorageReachable();
}

SaveMedium& SaveLoad::Medium() {
    // Remote storage that has stopped answering is out of reach until the next start, which makes the two sets one
    // again.
    if (globalControl->steam && SteamManager::Initialized() && !SteamManager::RemoteStorageReachable()) {
        playOnDevice_ = true;
    }
    if (!globalControl->steam || playOnDevice_) return local_;
    if (SteamManager::Initialized()) {
        Log("STEAM MANAGER INITIALIZED. Steam = True");
        return remote_;
    }
    Log("STEAM MANAGER NOT INITIALIZED. Steam = True");
    if (!SteamManager::s_instance) Log("Steam manager2 = {}", globalControl->steamManagerPrefab().name);
    return SteamManager::Initialized() ? static_cast<SaveMedium&>(remote_) : local_;
}

bool SaveLoad::Write(SaveMedium& medium, const std::string& name, std::string_view bytes) {
    // Once kept, a repaired file is not kept again, even if this write fails.
    if (repaired_.contains(name) && KeepRepaired(medium, name)) repaired_.erase(name);
    if ((notLoaded_.contains(name) && !SetAside(medium, name)) || repaired_.contains(name) ||
        !medium.Write(name, bytes)) {
        LogError("Could not write {}", name);
        return false;
    }
    notLoaded_.erase(name);
    return true;
}

bool SaveLoad::WriteData(const SaveDataV2& data, int saveFile) {
    return WriteRecord(ProfileFile(saveFile), ToDocument(data));
}

bool SaveLoad::WriteDefaultSave(const DefaultSave& data) { return WriteRecord(kPointerFile, ToDocument(data)); }

// The device keeps a copy of each remote file, for a start without the store's client. It follows a remote write that
// has succeeded, so that it never holds a save that remote storage does not. What is written on the device itself is
// play without the client, in whichever build: the desktop and phone builds share the store build's data folder. So is
// what a computer saves once it finds that another has saved remotely since, until its next start weighs the two, and
// what it saves once a remote write has failed.
bool SaveLoad::WriteRecord(const std::string& name, const Document& document) {
    if (SavesRemotely() && store_.Behind(name)) playOnDevice_ = true;
    SaveMedium& medium = Medium();
    const std::string bytes = medium.Encode(document);
    if (&medium == &local_) store_.PlayOnDevice(name, bytes);
    if (Write(medium, name, bytes)) {
        if (&medium == &remote_) store_.KeepCopy(name, document);
        return true;
    }
    if (&medium == &local_) return false;
    // Whatever the reason, as a folder that refuses it, a full disk or remote storage out of reach: this save, and what
    // is saved until the next start, is made on the device, as without the client.
    playOnDevice_ = true;
    store_.SaveOnDeviceInstead(name, document, !SteamManager::RemoteStorageReachable());
    return WriteRecord(name, document);
}

std::optional<SaveDataV2> SaveLoad::Load(int saveFile) {
    SaveMedium& medium = Medium();
    const std::string name = ProfileFile(saveFile);
    notLoaded_.erase(name);
    repaired_.erase(name);
    std::string bytes;
    if (const auto document = ReadDocument(medium, name, &bytes)) {
        if (&medium == &remote_) Log("Loading from Steam");
        const Parsed<SaveDataV2> current = FromDocument<SaveDataV2>(*document);
        if (current.value) {
            if (medium.Encode(ToDocument(RecordAsLoaded(*current.value, saveFile))) != bytes) repaired_.insert(name);
            return current.value;
        }
        Log("CATCH1 {}", current.error);

        const Parsed<SaveData> older = FromDocument<SaveData>(*document);
        if (older.value) return SaveDataToSaveDataV2(*older.value);
        Log("CATCH2 {}", older.error);
    }
    // Remote storage that went out of reach during the load: the device's copy is played, as without the client.
    if (&medium == &remote_ && &Medium() == &local_) return Load(saveFile);
    Log("RETURN NULL ON LOAD");
    notLoaded_.insert(name);
    return std::nullopt;
}

std::optional<DefaultSave> SaveLoad::LoadDefaultSave() {
    SaveMedium& medium = Medium();
    std::string& log = playCloudDataManager->log;
    notLoaded_.erase(kPointerFile);
    if (const auto document = ReadDocument(medium, kPointerFile)) {
        const Parsed<DefaultSave> pointer = FromDocument<DefaultSave>(*document);
        if (pointer.value) return pointer.value;
        log += "default CATCH2-" + pointer.error;
    }
    if (&medium == &remote_ && &Medium() == &local_) return LoadDefaultSave();
    log += "default return NULL-";
    notLoaded_.insert(kPointerFile);
    return std::nullopt;
}

void SaveLoad::DeleteAll() {
    // A store build has local files too once it has run without its client, and the remote ones go as well while
    // the device's are played in their place.
    playOnDevice_ = false;
    // The other computers hear of it by its mark, without which the remote files stay until the next start.
    if (globalControl->steam && &Medium() == &remote_ && !store_.MarkDeleteAll()) playOnDevice_ = true;
    if (globalControl->steam && &Medium() == &local_) store_.NoteDeleteAll();
    SaveMedium* const media[] = {&Medium(), &local_};
    for (SaveMedium* medium : media) {
        bool left = false;
        for (const std::string& name : AllFiles()) {
            // A file that is not there is removed at once, without a look-up first.
            if (!medium->Remove(name)) {
                LogError("Could not delete {}", name);
                left = true;
            }
        }
        // What remote storage kept, refused or out of reach, goes at the next start that reaches it, as after a
        // delete-all without the client. The device's files are still there to tell how often it had saved.
        if (left && medium == &remote_) store_.NoteDeleteAll();
    }
}

std::optional<std::string> SaveLoad::ReadSave(int saveFile) {
    SaveMedium& medium = Medium();
    const std::optional<std::string> bytes = medium.Read(ProfileFile(saveFile));
    if (!bytes) return std::nullopt;
    // The record as this game writes it: a file of its own to the letter, and what a damaged one holds, written well.
    const std::optional<SaveDataV2> data = ProfileFromDocument(medium.Decode(*bytes));
    return data ? std::optional(ToXml(ToDocument(*data))) : std::nullopt;
}

bool SaveLoad::Unreadable(int saveFile) { return Medium().Exists(ProfileFile(saveFile)) && !ReadSave(saveFile); }

bool SaveLoad::IsBlank(std::string_view text, int saveFile) {
    return ProfileFromXml(text) == MakeFreshRecord(saveFile);
}

// The cloud's text goes to the device as the record in it: another device's file to the letter, and a damaged text
// written well.
bool SaveLoad::WriteDataFromAndroidCloud(std::string_view s, int saveFile) {
    const std::optional<SaveDataV2> data = ProfileFromXml(s);
    if (!data) return false;
    SaveMedium& medium = Medium();
    const std::string name = ProfileFile(saveFile);
    const std::string bytes = medium.Encode(ToDocument(*data));
    // A file that does not load is set aside by the write, and one that does is kept, once, if the load repaired it.
    if (medium.Exists(name) && Load(saveFile)) {
        if (!KeepReplaced(medium, name, bytes)) {
            LogError("Could not keep {}", name);
            return false;
        }
        repaired_.erase(name);
    }
    return Write(medium, name, bytes);
}

bool SaveLoad::KeepCloudCopy(std::string_view s, int saveFile) {
    const std::optional<SaveDataV2> data = ProfileFromXml(s);
    if (!data) return true;
    SaveMedium& medium = Medium();
    const std::string name = ProfileFile(saveFile);
    const std::string bytes = medium.Encode(ToDocument(*data));
    // A merge that is cut short again and again must not keep the same copy each time.
    return medium.Read(name) == bytes || medium.KeepOldOnce(name, bytes);
}

bool SaveLoad::SetAsideErased(int saveFile) {
    SaveMedium& medium = Medium();
    const std::string name = ProfileFile(saveFile);
    if (!medium.Exists(name)) return true;
    const std::string aside = medium.FreeName(name, "old");
    if (!medium.Rename(name, aside)) return !medium.Exists(name);
    notLoaded_.erase(name);
    repaired_.erase(name);
    Log("{} holds what a delete-all erased, and is kept as {}", name, aside);
    return true;
}

void SaveLoad::CopySaveToAndroidCloud(int saveFile, bool defaultSave) {
    std::string text = ReadSave(saveFile).value_or("");
    // Another device would take a blank for the profile, over the one that it has played.
    if (IsBlank(text, saveFile)) text.clear();

    PlayCloudDataManager& cloud = *playCloudDataManager;
    if (saveFile == kDefaultSlot || (defaultSave && !text.empty())) {
        cloud.Save(kDefaultSlot, DefaultSlotText(globalControl->timesSaved, text));
    } else {
        cloud.Save(saveFile, std::move(text));
    }
}

void SaveLoad::ReplaceFromAndroidCloud() { playCloudDataManager->StartLoadAll(kFirstProfile, kLastProfile); }

}  // namespace zomilo
