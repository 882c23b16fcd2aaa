// The cloud manager's start-up pass: what it does with the slots that it has read.

#include <algorithm>

#include "core/global_control.h"
#include "engine/runtime.h"
#include "persistence/play_cloud_data_manager.h"
#include "persistence/preference_keys.h"
#include "persistence/save_load.h"
#include "persistence/save_load_manager.h"

namespace zomilo {
namespace {

// While the merge runs, the device's counter stays this far behind the cloud's, so that a merge cut short is repeated.
constexpr int kUnfinishedMergeLag = 10;

// The merge that an earlier start left unfinished. While the device is behind it, what it saves is newer than the
// cloud's slot, and must outlast the start that merges again.
constexpr int kBehind = 1;

int UnfinishedMerge() { return Preferences::Get().GetInt(pref::kUnfinishedMerge); }

bool SavedBehind(int saveFile) { return (UnfinishedMerge() & (1 << saveFile)) != 0; }

void ForgetUnfinishedMerge() {
    Preferences::Get().DeleteKey(pref::kUnfinishedMerge);
    Preferences::Get().SaveChanges();
}

}  // namespace

void PlayCloudDataManager::NoteLocalSave(int saveFile) {
    if (UnfinishedMerge() == 0 || SavedBehind(saveFile)) return;
    Preferences::Get().SetInt(pref::kUnfinishedMerge, UnfinishedMerge() | (1 << saveFile));
    // At once, with the file, and not at the end of the frame: the game may be killed before then.
    Preferences::Get().SaveChanges();
}

void PlayCloudDataManager::SaveLoadedData(const std::optional<std::string>& s) {
    log += "saveLoadedData-";
    if (loadingDefaultSave) {
        ApplyDefaultSlot(s);
    } else if (loadingAll) {
        MergeProfileSlot(s);
    } else if (!unreadable_.empty()) {
        TakeUnreadable(s);
    }
}

void PlayCloudDataManager::ApplyDefaultSlot(const std::optional<std::string>& s) {
    log += "loadingDefaultSave-";
    loadingDefaultSave = false;

    std::optional<DefaultSlot> slot;
    if (!s) {
        log += "s=null-";
    } else if (!s->empty()) {
        log += "s.Length > 0-";
        slot = ParseDefaultSlot(*s, log);
    }

    if (!slot) {
        GoOnFromDevice();
    } else if (IsLocalSaveNewer(slot->timesSaved)) {
        log += "localIsNewer-";
        GoOnFromDevice();
    } else {
        log += "cloudIsNewer-";
        defaultSaveLoaded = true;
        TakeOverFromCloud(*slot);
    }
}

bool PlayCloudDataManager::IsLocalSaveNewer(int cloudTimesSaved) {
    pointerUnread_ = !saveLoadManager->LoadDefaultSave();
    log += fmt::format("localTimes:{} cloudTimes:{}-", globalControl->timesSaved, cloudTimesSaved);
    return globalControl->timesSaved >= cloudTimesSaved;
}

// The device is not behind the cloud. A profile whose file does not read is taken from the cloud first, where it holds
// one: a blank in its place would reach the other devices with its first save.
void PlayCloudDataManager::GoOnFromDevice() {
    ForgetUnfinishedMerge();
    for (int saveFile = kFirstProfile; saveFile <= kLastProfile; ++saveFile) {
        if (saveLoad->Unreadable(saveFile)) unreadable_.insert(saveFile);
    }
    if (unreadable_.empty()) EndStartUp();
}

void PlayCloudDataManager::TakeUnreadable(const std::optional<std::string>& s) {
    const int saveFile = *unreadable_.begin();
    unreadable_.erase(unreadable_.begin());
    if (s && ProfileOf(*s)) {
        log += "WriteDataFromAndroidCloud-";
        if (!saveLoad->WriteDataFromAndroidCloud(*s, saveFile)) return ManageAbortAuthentication();
        ForgetNotInCloud(saveFile);
    }
    log += fmt::format("unreadable i={}-", saveFile);
    if (unreadable_.empty()) EndStartUp();
}

void PlayCloudDataManager::EndStartUp() {
    defaultSaveLoaded = initialDataLoaded = true;
    UploadWhatTheCloudLacks();
}

void PlayCloudDataManager::TakeOverFromCloud(const DefaultSlot& slot) {
    int behind = UnfinishedMerge() | kBehind;
    // Without its counter the device cannot tell what is newer. What it played after its last upload stays, as what is
    // played after a merge was cut short does.
    for (int saveFile = kFirstProfile; pointerUnread_ && saveFile <= kLastProfile; ++saveFile) {
        const std::optional<std::string> text =
            (NotInCloud() & 1 << saveFile) != 0 ? saveLoad->ReadSave(saveFile) : std::nullopt;
        if (text && !SaveLoad::IsBlank(*text, saveFile)) behind |= 1 << saveFile;
    }
    Preferences::Get().SetInt(pref::kUnfinishedMerge, behind);
    const bool taken = SavedBehind(slot.profile) ? saveLoad->KeepCloudCopy(slot.profileText, slot.profile)
                                                 : saveLoad->WriteDataFromAndroidCloud(slot.profileText, slot.profile);
    if (taken && !SavedBehind(slot.profile)) ForgetNotInCloud(slot.profile);
    if (!taken ||
        !saveLoadManager->ReplaceDefaultSave(slot.profile, std::max(slot.timesSaved - kUnfinishedMergeLag, 0))) {
        return ManageAbortAuthentication();
    }
    // A quick merge ends before the start-up load, and writes the game state's profile into the pointer file.
    globalControl->SetProfile(slot.profile);
    t_cloudTimesSaved = slot.timesSaved;
    dontUploadDefaultSave = true;
    saveLoad->ReplaceFromAndroidCloud();
    log += "replaceFromAndroidCloud-";
}

void PlayCloudDataManager::StartLoadAll(int t_firstSaveFile, int t_lastSaveFile) {
    if (abortCloud) return;
    log += "StartLoadAll-";
    cloudLoadIndex = t_firstSaveFile;
    lastSaveFile = t_lastSaveFile;
    startLoadAll = true;
}

void PlayCloudDataManager::BeginMerge() {
    startLoadAll = false;
    if (!SignedIn()) {
        log += "startLoadAll 2-";
        return ManageAbortAuthentication();
    }
    log += "startLoadAll 1-";
    loadingAll = true;
    previousCloudLoadIndex = -1;
}

void PlayCloudDataManager::AdvanceMerge() {
    log += fmt::format("loadingAll i={}-", cloudLoadIndex);
    if (cloudLoadIndex == previousCloudLoadIndex) return;
    if (cloudLoadIndex > lastSaveFile) return EndMerge();
    previousCloudLoadIndex = cloudLoadIndex;
    mergeWait_ = 0.0f;
    m_saveFileName = SlotName(cloudLoadIndex);
    LoadFromCloud();
}

void PlayCloudDataManager::MergeProfileSlot(const std::optional<std::string>& s) {
    log += "loadingNormalSave-";
    if (s && ProfileOf(*s) && !SavedBehind(cloudLoadIndex)) {
        log += "WriteDataFromAndroidCloud-";
        if (!saveLoad->WriteDataFromAndroidCloud(*s, cloudLoadIndex)) return ManageAbortAuthentication();
        ForgetNotInCloud(cloudLoadIndex);
    } else {
        // The device's file goes up in its place; what the cloud held of the profile stays on the device.
        if (s && ProfileOf(*s) && !saveLoad->KeepCloudCopy(*s, cloudLoadIndex)) return ManageAbortAuthentication();
        log += !s ? "s=null-" : s->empty() ? "s.Length0-" : "noSaveOnCloud.replace-";
        mergeWait_ = 0.0f;
        saveLoad->CopySaveToAndroidCloud(cloudLoadIndex, false);
    }
    log += fmt::format("loading all i={}-", cloudLoadIndex);
    ++cloudLoadIndex;
}

void PlayCloudDataManager::EndMerge() {
    loadingAll = dontUploadDefaultSave = false;
    initialDataLoaded = true;
    // A save made meanwhile was counted from the lagging counter. Its upload must not set the cloud's counter back.
    timesSaved = (UnfinishedMerge() & ~kBehind) == 0 ? t_cloudTimesSaved : NextTimesSaved(t_cloudTimesSaved);
    const bool counted = saveLoadManager->ReplaceDefaultSave(globalControl->GetProfile(), timesSaved);
    if (counted) ForgetUnfinishedMerge();
    saveLoadManager->LoadDefaultSave();
    // Not with the lagging counter of a pointer file that could not be written: it would set the cloud's back.
    if (counted) UploadWhatTheCloudLacks();
}

}  // namespace zomilo
