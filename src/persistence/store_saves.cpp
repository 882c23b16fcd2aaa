#include "persistence/store_saves.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/save_records.h"
#include "engine/runtime.h"
#include "persistence/cloud_slots.h"
#include "persistence/preference_keys.h"
#include "persistence/profile_record.h"

namespace zomilo {
namespace {

constexpr const char* kDeleteAllFile = StoreSaves::kDeleteAllFile;
// Far above any mark that delete-alls make, a generation each, and far enough below the largest int that the next mark
// is one too. A file that holds another number, as a crafted one may, holds no mark.
constexpr int kLargestMark = std::numeric_limits<int>::max() / 2;

// The mark in the file: 0 where there is none or it holds no mark, and none when it is there but does not read.
std::optional<int> ReadMark(SaveMedium& medium) {
    const SaveMedium::Contents file = medium.Fetch(kDeleteAllFile);
    if (!file.bytes) return file.exists ? std::nullopt : std::optional(0);
    const int mark = DeleteAllMarkOf(*file.bytes);
    return mark <= kLargestMark ? mark : 0;
}

bool WriteMark(SaveMedium& medium, int mark) {
    if (medium.Write(kDeleteAllFile, fmt::format("{}", mark))) return true;
    LogError("Could not write the delete-all's mark {}", kDeleteAllFile);
    return false;
}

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
    SaveMedium::Contents file = medium.Fetch(name);
    if (!file.bytes) return {.exists = file.exists};
    Found found{.exists = true, .bytes = std::move(file.bytes)};
    Parsed<Document> document = medium.Decode(*found.bytes);
    if (pointer) {
        if (FromDocument<DefaultSave>(document).value) found.document = std::move(document.value);
    } else if (const std::optional<SaveDataV2> profile = ProfileFromDocument(document)) {
        found.document = std::move(document.value);
        found.blank = *profile == MakeFreshRecord(profile->profileNumber);
    }
    return found;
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

// The two forms do not hold the same characters, so texts are compared in the device's.
bool Same(const std::optional<Document>& held, const Document& document) {
    return held && ToXml(*held) == ToXml(document);
}

// Gives the file that record, keeping what it held when that differs. A pointer file that reads holds no play, only the
// counter and the profile that the other set's replace: it is not kept, which spares a slow share two writes a start.
bool Replace(SaveMedium& medium, const std::string& name, const Found& found, const Document& document, bool pointer) {
    if (Same(found.document, document)) return true;
    const bool keep = found.exists && !(pointer && found.document);
    if (keep && !(found.bytes && medium.KeepOldOnce(name, *found.bytes))) return false;
    return medium.Write(name, medium.Encode(document));
}

// Keeps the file beside itself under the next free name for the reason. Returns whether it did.
bool SetAside(SaveMedium& medium, const std::string& name, std::string_view reason = "old") {
    const std::string aside = medium.FreeName(name, reason);
    if (!medium.Rename(name, aside)) {
        LogError("Could not set aside {}", name);
        return false;
    }
    Log("{} is kept as {}", name, aside);
    return true;
}

}  // namespace

bool StoreSaves::Decision::DeviceCounts(bool copy, bool remoteExists, bool remoteReads) const {
    if (erased) return false;
    return wentBack || !copy || (remoteExists && !remoteReads);
}

StoreSaves::Decision StoreSaves::Decide(const Sets& sets) {
    const std::optional<int>& device = sets.deviceTimesSaved;
    const std::optional<int>& remote = sets.remoteTimesSaved;
    Decision decision{.erased = IsNewerDeleteAll(sets.remoteMark, sets.deviceMark)};
    decision.beforeDeleteAll = sets.deviceMark != 0 && sets.remoteMark != sets.deviceMark && !decision.erased;
    const bool copyAbove = sets.pointerIsCopy && device && remote && *device > *remote;
    decision.wentBack = decision.beforeDeleteAll || (!decision.erased && copyAbove);
    const bool deviceCounts =
        device && decision.DeviceCounts(sets.pointerIsCopy, sets.remotePointerExists, remote.has_value());
    const bool higher = deviceCounts && (!decision.RemoteCounts() || !remote || *device > *remote);
    const bool savedOnDeviceInstead = remote && sets.savedOnDeviceInstead == remote && device == remote;
    decision.deviceWins = higher || (!decision.erased && savedOnDeviceInstead);
    return decision;
}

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
    const std::optional<int> deviceMark = ReadMark(device_);
    const std::optional<int> remoteMark = ReadMark(remote_);
    mark_ = remoteMark;
    if (!remote_.Reachable()) return RemoteOutOfReach();
    if (devicePointer.OutOfReach() || remotePointer.OutOfReach() || !deviceMark || !remoteMark) {
        LogError(
            "The two sets of saves could not be compared: the remote one is played, and the device's kept as it is");
        uncopied_.insert(names_.begin(), names_.end());
        return true;
    }
    const Preferences& preferences = Preferences::Get();
    const Decision since = Decide({
        .deviceTimesSaved = TimesSaved(devicePointer),
        .remoteTimesSaved = TimesSaved(remotePointer),
        .remotePointerExists = remotePointer.exists,
        .deviceMark = *deviceMark,
        .remoteMark = *remoteMark,
        .pointerIsCopy = IsCopy(pointerFile),
        .savedOnDeviceInstead = preferences.HasKey(pref::kSavedOnDeviceInstead)
                                    ? std::optional(preferences.GetInt(pref::kSavedOnDeviceInstead))
                                    : std::nullopt,
    });
    timesSaved_ = TimesSaved(remotePointer);
    const bool deviceWins = since.deviceWins;
    if (deviceWins) Log("The saves on this device are newer than the remote ones and replace them");

    bool deviceWhole = true;
    bool remoteWhole = true;
    for (const std::string& name : names_) {
        const bool pointer = &name == &pointerFile;
        const Found onDevice = pointer ? devicePointer : FindOnDevice(device_, name, false);
        const Found onRemote = pointer ? remotePointer : Find(remote_, name, false);
        if (!remote_.Reachable()) return RemoteOutOfReach();
        if (onDevice.OutOfReach()) {
            LogError("Could not read this device's {}: it is left as it is in both sets", name);
            uncopied_.insert(name);
            deviceWhole = remoteWhole = false;
            continue;
        }
        const Found counted =
            since.DeviceCounts(IsCopy(name), onRemote.exists, onRemote.document.has_value()) ? onDevice : Found{};
        const Found remoteCounted = since.RemoteCounts() ? onRemote : Found{};
        const Found& winner = deviceWins ? counted : remoteCounted;
        const Found& other = deviceWins ? remoteCounted : counted;
        const std::optional<Document>& played = (winner.Rank() >= other.Rank() ? winner : other).document;
        if (!played) {
            // A remote file from before a delete-all that the device has seen is kept as an old one, so that nothing
            // plays it again.
            if (since.beforeDeleteAll && onRemote.document && !SetAside(remote_, name)) remoteWhole = false;
            if (!remote_.Reachable()) return RemoteOutOfReach();
            // The remote file is set aside by its first write, as every file that does not read; the device's would be
            // overwritten by its copy. The copy of a remote file that is gone is kept as an old one.
            if (!onDevice.exists) continue;
            if (SetAside(device_, name, onDevice.document ? "old" : "unreadable")) {
                NoteCopy(name, false);
            } else {
                uncopied_.insert(name);
            }
            continue;
        }
        // The remote file first, so that the device's copy follows it.
        bool copied = true;
        if (pointer && !remoteWhole) {
            copied = false;
        } else if (!Replace(remote_, name, onRemote, *played, pointer)) {
            if (!remote_.Reachable()) return RemoteOutOfReach();
            LogError("Could not write the remote {}", name);
            remoteWhole = copied = false;
        } else if (pointer) {
            timesSaved_ = TimesSaved(*played);
        }
        if (pointer && !deviceWhole) {
            copied = false;
        } else if (!Replace(device_, name, onDevice, *played, pointer)) {
            LogError("Could not write this device's {}", name);
            deviceWhole = copied = false;
            uncopied_.insert(name);
        }
        NoteCopy(name, copied);
    }
    // Last, so that a start cut short weighs the marks as this one did. A delete-all heard of is so once every file
    // from before is kept aside; remote storage put back from before a delete-all gets its mark again once it holds
    // the device's set, so that the other computers hear of the delete-all again.
    if (since.erased && uncopied_.empty()) WriteMark(device_, *remoteMark);
    if (since.beforeDeleteAll && remoteWhole && WriteMark(remote_, *deviceMark)) mark_ = deviceMark;
    if (remoteWhole) Preferences::Get().DeleteKey(pref::kSavedOnDeviceInstead);
    return remoteWhole || !deviceWhole;
}

// Nothing more is written in either set, which stay as a start killed here leaves them, so that the next start weighs
// them as this one did. Until then the device's files are played.
bool StoreSaves::RemoteOutOfReach() {
    LogError("Remote storage is out of reach: the device's saves are played, and both sets kept as they are");
    uncopied_.insert(names_.begin(), names_.end());
    return false;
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
void StoreSaves::SaveOnDeviceInstead(const std::string& name, const Document& document, bool givenUp) {
    const bool pointer = name == names_.back();
    const std::optional<int> timesSaved = pointer ? TimesSaved(document) : timesSaved_;
    Log("Could not write the remote {}: until the next start, this computer saves on the device", name);
    // A pointer file that remote storage refused is not there: its counter is above the remote one already, and a
    // remote one that equals it is another computer's save.
    if (!timesSaved || (pointer && !givenUp)) return;
    Preferences::Get().SetInt(pref::kSavedOnDeviceInstead, *timesSaved);
    Preferences::Get().SaveChanges();
}

// Only the pointer file, which a save writes first, and the mark beside it are looked at: once a save. Any counter but
// the one that this computer took in or wrote, or none where it had one, is another computer's doing: a save, a
// delete-all, or remote storage put back from an older copy. So is any other mark, for after a delete-all the counter
// starts again, and reaches this computer's in as many saves.
bool StoreSaves::Behind(const std::string& name) {
    if (name != names_.back()) return false;
    if (TimesSaved(Find(remote_, name, true)) == timesSaved_ && ReadMark(remote_) == mark_) return false;
    if (!remote_.Reachable()) return true;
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

// A new mark, which no computer has heard of: one generation after both the device's and the remote one. On the device
// first, so that this device never takes it for another's.
bool StoreSaves::MarkDeleteAll() {
    const std::optional<int> onDevice = ReadMark(device_);
    const std::optional<int> onRemote = ReadMark(remote_);
    if (!onRemote) return false;
    const int mark = NextDeleteAllMark(std::max(onDevice.value_or(0), *onRemote));
    if (!WriteMark(device_, mark) || !WriteMark(remote_, mark)) return false;
    mark_ = mark;
    // The remote pointer file goes next.
    timesSaved_.reset();
    return true;
}

// What was played on the device since the delete-all is in its own set. Remote files saved more often than the device
// had saved when it deleted all were played on another computer meanwhile, and stay, as the set with the higher counter
// does. Remote storage that may still hold what the delete-all erased is not played.
bool StoreSaves::DeleteRemoteFilesLeft() {
    Preferences& preferences = Preferences::Get();
    const int mark = preferences.GetInt(pref::kRemoteDeleteAll);
    if (mark == 0) return true;
    const Found pointer = Find(remote_, names_.back(), true);
    if (pointer.OutOfReach()) return false;
    if (TimesSaved(pointer).value_or(0) >= mark) {
        Log("The remote saves were played on after the delete-all made without the client, and stay");
        // A mark that this device made and remote storage never took tells the other computers nothing, and must not
        // make remote storage look put back from before it.
        const std::optional<int> remoteMark = ReadMark(remote_);
        if (!remoteMark || (ReadMark(device_) != remoteMark && !WriteMark(device_, *remoteMark))) return false;
    } else {
        if (!MarkDeleteAll()) return false;
        for (const std::string& name : names_) {
            if (!remote_.Remove(name)) {
                LogError("Could not delete the remote {}", name);
                return false;
            }
        }
    }
    preferences.DeleteKey(pref::kRemoteDeleteAll);
    preferences.SaveChanges();
    return true;
}

}  // namespace zomilo
