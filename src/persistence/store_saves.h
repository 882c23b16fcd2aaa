#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/document.h"
#include "persistence/save_medium.h"

namespace zomilo {

// A store build keeps its saves in two places: in the store's remote storage, played while the client is up, and on the
// device, played while it is not. Each file written to remote storage is then copied to the device, so that a start
// without the client goes on from the last save, and the save counters of the two sets count the same saves.
//
// At each start with the client the two sets are made one again, file by file. The one with the higher save counter
// wins, which the device's does only when it was played on without the client; a set whose pointer file does not read
// is the older, and on a tie the remote set stays, unless the device's holds the save whose remote part failed. A
// profile that only one set holds in a file that reads stays in play, and so does the other set's file where the
// winner's does not read or is a blank that the other's is not. Each file that another text replaces is kept beside
// itself under the next free "old" name. Remote storage that goes out of reach part way ends the take-in where it is,
// as a kill would, and the device's files are played until the next start.
//
// A device file that is still the copy of a remote one, not played on since, has nothing that remote storage lacks:
// where the remote file reads, or is gone, as a delete-all or a reset on another computer leaves it, the remote one
// stands, and the copy is only kept beside itself.
//
// A delete-all writes its mark to one more file on the device and in remote storage before it deletes the remote files.
// A remote mark that the device has not made or heard of tells that what the device holds from before was erased: none
// of it counts. A remote set that went back, as remote storage put back from an older copy, is older than the device's:
// when the device's pointer file is a copy of a higher counter, or when the remote mark is older than the device's.
class StoreSaves {
  public:
    // The mark of the last delete-all, a number as the cloud's mark is, on the device and in remote storage beside the
    // saves. The device's is the last that it has made or heard of; a delete-all of any build leaves it.
    static constexpr const char* kDeleteAllFile = "deleteAll";

    // The pointer file must be the last of `names`: a set's pointer file is written only after all its other files
    // were, so that a start cut short goes on at the next.
    StoreSaves(SaveMedium& device, SaveMedium& remote, std::vector<std::string> names)
        : device_(device), remote_(remote), names_(std::move(names)) {}

    // Returns whether the remote set is to be played; it is not when one of its writes failed and the device holds the
    // whole set, nor when remote storage goes out of reach.
    bool TakeIn();

    // What the take-in weighs of the two sets, once both pointer files and both marks have been read.
    struct Sets {
        // The save counters of the device's and the remote pointer files: none where the file does not hold its record.
        std::optional<int> deviceTimesSaved;
        std::optional<int> remoteTimesSaved;
        // Whether the remote pointer file is there, whether it reads or not.
        bool remotePointerExists = false;
        // The marks of the last delete-all on the device and in remote storage: 0 where there is none.
        int deviceMark = 0;
        int remoteMark = 0;
        // Whether the device's pointer file is a copy of the remote one that has not been played on since
        // (pref::kDeviceCopies).
        bool pointerIsCopy = false;
        // The remote counter of a save whose remote part failed or was given up (pref::kSavedOnDeviceInstead): none
        // while there is none.
        std::optional<int> savedOnDeviceInstead;
    };
    // Who wins, and how each file of each set counts.
    struct Decision {
        // The device's set replaces the remote one.
        bool deviceWins = false;
        // Another computer has deleted all: what the device holds from before counts for nothing.
        bool erased = false;
        // Remote storage went back, as when it is put back from an older copy: the device's set counts as it is, its
        // copies too, as after play without the client.
        bool wentBack = false;
        // And back to before a delete-all that the device has made or heard of: what remote storage holds counts for
        // nothing.
        bool beforeDeleteAll = false;

        // Whether the device's file counts against the remote one, which is there or not, and holds its record or
        // not. A copy that was not played on holds nothing newer than what remote storage has: it counts only where
        // the remote file is there and does not read.
        bool DeviceCounts(bool copy, bool remoteExists, bool remoteReads) const;
        // Whether the remote file counts against the device's.
        bool RemoteCounts() const { return !beforeDeleteAll; }
    };
    // The rules by which the take-in weighs the two sets, as the class's comment tells them, from what it found; it
    // looks at no file and no preference. The device's set wins where its pointer file counts and the remote one does
    // not, or has a lower counter. On a tie of the two counters the remote set stays, unless the device's holds the
    // save whose remote part failed or was given up, and remote storage what that save had written or was to write
    // there: its pointer file, which landed before the profile was refused, or whose rename landed after the game had
    // given it up, beside the profiles of the save before. A delete-all heard of counts for more than that. A device
    // copy whose counter is above the remote pointer file's shows that remote storage went back, and so does a remote
    // mark older than the device's, or none where the device has one; storage that a delete-all emptied holds no
    // pointer file, and is not taken so.
    static Decision Decide(const Sets& sets);

    // Called before a file is written to remote storage: whether another computer has saved or deleted all there since
    // this one took the sets in or last saved. This one is then behind: its play goes to the device until the next
    // start, which weighs it as play without the client.
    bool Behind(const std::string& name);
    // Called once the remote write of a file has succeeded.
    void KeepCopy(const std::string& name, const Document& document);
    // Called when the remote write of a file has failed or was given up, before it is made on the device instead: that
    // save wins the next start over what it had written, or was to write, to remote storage. A pointer file that remote
    // storage refused, unlike one whose write was given up, is not there and never lands.
    void SaveOnDeviceInstead(const std::string& name, const Document& document, bool givenUp);
    // Called before the device's file is written in play without the remote set.
    void PlayOnDevice(const std::string& name, std::string_view bytes);
    // Called by a delete-all with the client before it deletes the remote files: writes a new mark, on the device and
    // then in remote storage, by which the other computers hear of it. Returns whether it did; without it the remote
    // files must stay.
    bool MarkDeleteAll();
    // Called by a delete-all without the client, which cannot reach the remote files: the next start with it deletes
    // them (pref::kRemoteDeleteAll).
    void NoteDeleteAll();
    // At a start with the client, before TakeIn: deletes what a delete-all without it could not reach, unless another
    // computer has saved more often since than the device had when it deleted all. Returns false while remote storage
    // may still hold what it erased: the device's files are then played until a start that can.
    bool DeleteRemoteFilesLeft();

  private:
    // Whether the device's file is a copy of the remote one that has not been played on since (pref::kDeviceCopies).
    bool IsCopy(const std::string& name) const;
    // Ends a take-in that finds remote storage out of reach. Returns false.
    bool RemoteOutOfReach();
    void NoteCopy(const std::string& name, bool copy);

    SaveMedium& device_;
    SaveMedium& remote_;
    const std::vector<std::string> names_;
    // The device's files that the last start could neither read nor keep beside themselves, and so leaves as they are
    // until the next start: they may hold play that the remote set does not.
    std::set<std::string> uncopied_;
    // The remote save counter as this computer took it in or last wrote it; none while it has seen none.
    std::optional<int> timesSaved_;
    // The remote delete-all mark as this computer took it in or last wrote it; none when it did not read.
    std::optional<int> mark_;
};

}  // namespace zomilo
