#include "persistence/store_saves.h"

#include <algorithm>
#include <optional>

#include "core/save_records.h"
#include "engine/runtime.h"
#include "persistence/preference_keys.h"
#include "persistence/profile_record.h"

namespace zomilo {
namespace {

// As many as a load makes: a scanner or a backup may hold a file for a moment.
constexpr int kReadAttempts = 3;

// A file of one set as the take-in finds it.
struct Found {
    bool exists = false;
    // None when the file exists but could not be read.
    std::optional<std::string> bytes;
    // When it holds its record.
    std::optional<Document> document;
    // A profile that has never been played, such as the game makes for one that it has no file of.
    bool blank = false;

    bool OutOfReach() const { return exists && !bytes; }
    // A blank ranks below any other profile, so that looking at a profile never replaces one that was played.
    int Rank() const { return document ? (blank ? 1 : 2) : 0; }
};

Found Find(SaveMedium& medium, const std::string& name, bool pointer) {
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        std::optional<std::string> bytes = medium.Read(name);
        if (!bytes) continue;
        Found found{.exists = true, .bytes = std::move(bytes)};
        Parsed<Document> document = medium.Decode(*found.bytes);
        if (pointer) {
            if (FromDocument<DefaultSave>(document).value) found.document = std::move(document.value);
        } else if (const std::optional<SaveDataV2> profile = ProfileFromDocument(document)) {
            found.document = std::move(document.value);
            found.blank = *profile == MakeFreshRecord(profile->profileNumber);
        }
        return found;
    }
    return {.exists = medium.Exists(name)};
}

// A device file that does not read after as many attempts as a load makes is set aside, as a load's first write would,
// and counts as missing: what is in a file's place but is no file never reads. One that cannot be set aside is found
// as it is.
Found FindOnDevice(SaveMedium& device, const std::string& name, bool pointer) {
    Found found = Find(device, name, pointer);
    if (!found.OutOfReach()) return found;
    const std::string aside = device.FreeName(name, "unreadable");
    if (!device.Rename(name, aside)) return found;
    Log("The unreadable {} is kept as {}", name, aside);
    return {};
}

std::optional<int> TimesSaved(const Document& pointer) {
    return FromDocument<DefaultSave>(Parsed<Document>::Success(pointer)).value->timesSaved;
}

std::optional<int> TimesSaved(const Found& pointer) {
    return pointer.document ? TimesSaved(*pointer.document) : std::nullopt;
}

// Whether the device's set holds a save whose remote part failed or was given up (pref::kSavedOnDeviceInstead), and
// remote storage what that save had written or was to write there: its pointer file, which landed before the profile
// was refused, or whose rename landed after the game had given it up, beside the profiles of the save before.
bool SavedOnDeviceInstead(const Found& devicePointer, std::optional<int> remote) {
    const Preferences& preferences = Preferences::Get();
    return remote && preferences.HasKey(pref::kSavedOnDeviceInstead) &&
           *remote == preferences.GetInt(pref::kSavedOnDeviceInstead) && TimesSaved(devicePointer) == remote;
}

// The two forms do not hold the same characters, so texts are compared in the device's.
bool Same(const std::optional<Document>& held, const Document& document) {
    return held && ToXml(*held) == ToXml(document);
}

// Gives the file that record, keeping what it held when that differs.
bool Replace(SaveMedium& medium, const std::string& name, const Found& found, const Document& document) {
    if (Same(found.document, document)) return true;
    if (found.exists && !(found.bytes && medium.KeepOldOnce(name, *found.bytes))) return false;
    return medium.Write(name, medium.Encode(document));
}

// What the device's file counts for against the remote one. A copy that was not played on holds nothing newer than what
// remote storage has: it counts only where the remote file is there and does not read.
Found Counted(bool copy, const Found& onDevice, const Found& onRemote) {
    return copy && (onRemote.document || !onRemote.exists) ? Found{} : onDevice;
}

}  // namespace

bool StoreSaves::IsCopy(const std::string& name) const {
    const auto index = std::ranges::find(names_, name) - names_.begin();
    return (Preferences::Get().GetInt(pref::kDeviceCopies) & 1 << (index + 1) % names_.size()) != 0;
}

void StoreSaves::NoteCopy(const std::string& name, bool copy) {
    const auto index = std::ranges::find(names_, name) - names_.begin();
    const int bit = 1 << (index + 1) % names_.size();
    Preferences& preferences = Preferences::Get();
    const int copies =
        copy ? preferences.GetInt(pref::kDeviceCopies) | bit : preferences.GetInt(pref::kDeviceCopies) & ~bit;
    if (copies == 0) {
        preferences.DeleteKey(pref::kDeviceCopies);
    } else {
        preferences.SetInt(pref::kDeviceCopies, copies);
    }
}

bool StoreSaves::TakeIn() {
    const std::string& pointerFile = names_.back();
    const Found devicePointer = FindOnDevice(device_, pointerFile, true);
    const Found remotePointer = Find(remote_, pointerFile, true);
    if (devicePointer.OutOfReach() || remotePointer.OutOfReach()) {
        LogError(
            "The two sets of saves could not be compared: the remote one is played, and the device's kept as it is");
        uncopied_.insert(names_.begin(), names_.end());
        return true;
    }
    const std::optional<int> device = TimesSaved(Counted(IsCopy(pointerFile), devicePointer, remotePointer));
    const std::optional<int> remote = TimesSaved(remotePointer);
    timesSaved_ = remote;
    const bool deviceWins = (device && (!remote || *device > *remote)) || SavedOnDeviceInstead(devicePointer, remote);
    if (deviceWins) Log("The saves on this device are newer than the remote ones and replace them");

    bool deviceWhole = true;
    bool remoteWhole = true;
    for (const std::string& name : names_) {
        const bool pointer = &name == &pointerFile;
        const Found onDevice = pointer ? devicePointer : FindOnDevice(device_, name, false);
        const Found onRemote = pointer ? remotePointer : Find(remote_, name, false);
        if (onDevice.OutOfReach()) {
            LogError("Could not read this device's {}: it is left as it is in both sets", name);
            uncopied_.insert(name);
            deviceWhole = remoteWhole = false;
            continue;
        }
        const Found counted = Counted(IsCopy(name), onDevice, onRemote);
        const Found& winner = deviceWins ? counted : onRemote;
        const Found& other = deviceWins ? onRemote : counted;
        const std::optional<Document>& played = (winner.Rank() >= other.Rank() ? winner : other).document;
        if (!played) {
            // The remote file is set aside by its first write, as every file that does not read; the device's would be
            // overwritten by its copy. The copy of a remote file that is gone is kept as an old one.
            if (!onDevice.exists) continue;
            const std::string aside = device_.FreeName(name, onDevice.document ? "old" : "unreadable");
            if (device_.Rename(name, aside)) {
                Log("The device's {} is kept as {}", name, aside);
                NoteCopy(name, false);
            } else {
                LogError("Could not set aside {}", name);
                uncopied_.insert(name);
            }
            continue;
        }
        // The remote file first, so that the device's copy follows it.
        bool copied = true;
        if (pointer && !remoteWhole) {
            copied = false;
        } else if (!Replace(remote_, name, onRemote, *played)) {
            LogError("Could not write the remote {}", name);
            remoteWhole = copied = false;
        } else if (pointer) {
            timesSaved_ = TimesSaved(*played);
        }
        if (pointer && !deviceWhole) {
            copied = false;
        } else if (!Replace(device_, name, onDevice, *played)) {
            LogError("Could not write this device's {}", name);
            deviceWhole = copied = false;
            uncopied_.insert(name);
        }
        NoteCopy(name, copied);
    }
    if (remoteWhole) Preferences::Get().DeleteKey(pref::kSavedOnDeviceInstead);
    return remoteWhole || !deviceWhole;
}

void StoreSaves::KeepCopy(const std::string& name, const Document& document) {
    if (name == names_.back()) timesSaved_ = TimesSaved(document);
    if (uncopied_.contains(name)) return;
    if (device_.Write(name, device_.Encode(document))) {
        NoteCopy(name, true);
    } else {
        LogError("Could not copy {} to this device", name);
    }
}

// Before the device's write, and at once, as the copy's mark: a kill must not leave that save weighed as the older.
void StoreSaves::SaveOnDeviceInstead(const std::string& name, const Document& document) {
    const std::optional<int> timesSaved = name == names_.back() ? TimesSaved(document) : timesSaved_;
    Log("Could not write the remote {}: until the next start, this computer saves on the device", name);
    if (!timesSaved) return;
    Preferences::Get().SetInt(pref::kSavedOnDeviceInstead, *timesSaved);
    Preferences::Get().SaveChanges();
}

// Only the pointer file is looked at, which a save writes first: one read a save. A computer that has seen no counter
// counts 0, as its start-up load does then.
bool StoreSaves::Behind(const std::string& name) {
    if (name != names_.back()) return false;
    const std::optional<int> remote = TimesSaved(Find(remote_, name, true));
    if (!remote || *remote <= timesSaved_.value_or(0)) return false;
    Log("Another computer has saved since this one: until the next start, this one saves on the device");
    return true;
}

// Before the write, and at once: a kill must not leave a file that was played marked as a copy.
void StoreSaves::PlayOnDevice(const std::string& name, std::string_view bytes) {
    if (!IsCopy(name) || device_.Read(name) == bytes) return;
    NoteCopy(name, false);
    Preferences::Get().SaveChanges();
}

// Without the client the remote files are out of reach until its next start, which is told how often the device had
// saved.
void StoreSaves::NoteDeleteAll() {
    const std::optional<int> timesSaved = TimesSaved(Find(device_, names_.back(), true));
    Preferences& preferences = Preferences::Get();
    preferences.SetInt(pref::kRemoteDeleteAll,
                       std::max(preferences.GetInt(pref::kRemoteDeleteAll), timesSaved.value_or(0) + 1));
    preferences.SaveChanges();
}

// What was played on the device since the delete-all is in its own set. Remote files saved more often than the device
// had saved when it deleted all were played on another computer meanwhile, and stay, as the set with the higher counter
// does.
void StoreSaves::DeleteRemoteFilesLeft() {
    Preferences& preferences = Preferences::Get();
    const int mark = preferences.GetInt(pref::kRemoteDeleteAll);
    if (mark == 0) return;
    const Found pointer = Find(remote_, names_.back(), true);
    if (pointer.OutOfReach()) return;
    if (TimesSaved(pointer).value_or(0) >= mark) {
        Log("The remote saves were played on after the delete-all made without the client, and stay");
    } else {
        for (const std::string& name : names_) {
            if (remote_.Exists(name) && !remote_.Remove(name)) return LogError("Could not delete the remote {}", name);
        }
    }
    preferences.DeleteKey(pref::kRemoteDeleteAll);
    preferences.SaveChanges();
}

}  // namespace zomilo
