#pragma once

// The settings that belong to the device and not to a profile. All are integers; a key never written reads as 0.

namespace zomilo::pref {

// The defaults have been written.
inline constexpr const char* kInitialized = "initialized";
// 0 to kMaxVolume.
inline constexpr const char* kMusicVolume = "musicVolume";
inline constexpr const char* kSoundsVolume = "soundsVolume";
inline constexpr const char* kMusicMute = "musicMute";
inline constexpr const char* kSoundsMute = "soundsMute";
// 1: the screen follows the device. Anything else: it keeps its orientation.
inline constexpr const char* kRotation = "rotation";
inline constexpr const char* kFullscreen = "fullscreen";
// The desktop window, in pixels.
inline constexpr const char* kResolutionX = "resolutionX";
inline constexpr const char* kResolutionY = "resolutionY";
// Whether the two on-screen buttons are shown.
inline constexpr const char* kButtons = "buttons";
// Where versions without a pointer file kept the last profile.
inline constexpr const char* kLegacyProfile = "profile";
// Not 0 while the device is behind a merge of the cloud's profiles that has not ended: bit 0 says so, and bit N is set
// once profile N has been saved meanwhile, or when the merge began without a counter and the cloud lacked that
// profile's last save.
inline constexpr const char* kUnfinishedMerge = "unfinishedMerge";
// While the device is behind a merge: the cloud's save counter when it began, and how often the device has saved
// since. What it saved outlasts the next start's merge only while it has saved more often than the cloud's counter has
// gone up since.
inline constexpr const char* kUnfinishedMergeCounter = "unfinishedMergeCounter";
inline constexpr const char* kUnfinishedMergeSaves = "unfinishedMergeSaves";
// Not 0 while a delete-all has not ended: 1 while the device's files may still be there, then 2 plus the first cloud
// slot that has not been answered empty.
inline constexpr const char* kUnfinishedDeleteAll = "unfinishedDeleteAll";
// The mark of the last delete-all that this device has made or heard of in the cloud, whose files it has set aside
// since. Written with the emptied preferences by a delete-all that this device makes.
inline constexpr const char* kDeleteAllMark = "deleteAllMark";
// What the cloud may not have of this device's saves: bit N is set from the moment that profile N is saved until its
// slot is known to hold the device's file, and bit 0 until the default slot is known to hold the device's counter.
inline constexpr const char* kNotInCloud = "notInCloud";
// In store builds, the device's files that are copies of the remote ones and have not been played on since: bit N for
// profile N, bit 0 for the pointer file.
inline constexpr const char* kDeviceCopies = "deviceCopies";
// In store builds, from a delete-all made without the client until a start with it has deleted the remote files: one
// more than the device's save counter at the delete-all.
inline constexpr const char* kRemoteDeleteAll = "remoteDeleteAll";
// In store builds, the save counter of a save whose remote part failed after its pointer file, or was given up, and
// which was made on the device instead, until a start with the client has made the two sets one: the remote pointer
// file may hold that counter too.
inline constexpr const char* kSavedOnDeviceInstead = "savedOnDeviceInstead";

// The prizes still owed to a profile, which its file has no place for, and the fingerprint of the file that they belong
// to. Each name is followed by the profile's number; for a file in the store's remote storage, by "Remote" and then the
// number, since a store build keeps a set of files on the device as well.
struct OwedPrizesKeys {
    const char* count;
    const char* fingerprint;
};
// The pair of the file that is stored.
inline constexpr OwedPrizesKeys kOwedPrizes{"owedPrizes", "owedPrizesFile"};
// The pair of the file that is being written. It is kept first, so that a crash leaves a pair for either file.
inline constexpr OwedPrizesKeys kOwedPrizesWriting{"owedPrizesWriting", "owedPrizesWritingFile"};

inline constexpr int kMaxVolume = 100;

}  // namespace zomilo::pref
