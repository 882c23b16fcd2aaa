#include "persistence/store_saves.h"

#include <optional>

#include "core/save_records.h"
#include "engine/runtime.h"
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

std::optional<int> TimesSaved(const Found& pointer) {
    if (!pointer.document) return std::nullopt;
    return FromDocument<DefaultSave>(Parsed<Document>::Success(*pointer.document)).value->timesSaved;
}

// The two forms do not hold the same characters, so texts are compared in the device's.
bool Same(const std::optional<Document>& held, const Document& document) {
    return held && ToXml(*held) == ToXml(document);
}

// Once: a start cut short after keeping a file finds the same file again at the next.
bool KeepAside(SaveMedium& medium, const std::string& name, const std::string& bytes) {
    for (int number = 1; medium.Exists(fmt::format("{}.old{}", name, number)); ++number) {
        if (medium.Read(fmt::format("{}.old{}", name, number)) == bytes) return true;
    }
    const std::string aside = medium.FreeName(name, "old");
    if (!medium.Write(aside, bytes)) return false;
    Log("{} is kept as {}", name, aside);
    return true;
}

// Gives the file that record, keeping what it held when that differs.
bool Replace(SaveMedium& medium, const std::string& name, const Found& found, const Document& document) {
    if (Same(found.document, document)) return true;
    if (found.exists && !(found.bytes && KeepAside(medium, name, *found.bytes))) return false;
    return medium.Write(name, medium.Encode(document));
}

}  // namespace

bool StoreSaves::TakeIn(std::span<const std::string> names) {
    const std::string& pointerFile = names.back();
    const Found devicePointer = Find(device_, pointerFile, true);
    const Found remotePointer = Find(remote_, pointerFile, true);
    if (devicePointer.OutOfReach() || remotePointer.OutOfReach()) {
        LogError(
            "The two sets of saves could not be compared: the remote one is played, and the device's kept as it is");
        uncopied_.insert(names.begin(), names.end());
        return true;
    }
    const std::optional<int> device = TimesSaved(devicePointer);
    const std::optional<int> remote = TimesSaved(remotePointer);
    const bool deviceWins = device && (!remote || *device > *remote);
    if (deviceWins) Log("The saves on this device are newer than the remote ones and replace them");

    bool deviceWhole = true;
    bool remoteWhole = true;
    for (const std::string& name : names) {
        const bool pointer = &name == &pointerFile;
        const Found onDevice = pointer ? devicePointer : Find(device_, name, false);
        const Found onRemote = pointer ? remotePointer : Find(remote_, name, false);
        if (onDevice.OutOfReach()) {
            LogError("Could not read this device's {}: it is left as it is in both sets", name);
            uncopied_.insert(name);
            deviceWhole = remoteWhole = false;
            continue;
        }
        const Found& winner = deviceWins ? onDevice : onRemote;
        const Found& other = deviceWins ? onRemote : onDevice;
        const std::optional<Document>& played = (winner.Rank() >= other.Rank() ? winner : other).document;
        if (!played) {
            // The remote file is set aside by its first write, as every file that does not read; the device's would be
            // overwritten by its copy.
            if (!onDevice.exists) continue;
            const std::string aside = device_.FreeName(name, "unreadable");
            if (device_.Rename(name, aside)) {
                Log("The unreadable {} is kept as {}", name, aside);
            } else {
                LogError("Could not set aside {}", name);
                uncopied_.insert(name);
            }
            continue;
        }
        // The remote file first, so that the device's copy follows it.
        if (!(pointer && !remoteWhole) && !Replace(remote_, name, onRemote, *played)) {
            LogError("Could not write the remote {}", name);
            remoteWhole = false;
        }
        if (!(pointer && !deviceWhole) && !Replace(device_, name, onDevice, *played)) {
            LogError("Could not write this device's {}", name);
            deviceWhole = false;
            uncopied_.insert(name);
        }
    }
    return remoteWhole || !deviceWhole;
}

void StoreSaves::KeepCopy(const std::string& name, const Document& document) {
    if (uncopied_.contains(name)) return;
    if (!device_.Write(name, device_.Encode(document))) LogError("Could not copy {} to this device", name);
}

}  // namespace zomilo
