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
    Preferences::Get().DeleteKey(pref::kUnfinishedMergeCounter);
    Preferences::Get().DeleteKey(pref::kUnfinishedMergeSaves);
    Preferences::Get().SaveChanges();
}

}  // namespace

void PlayCloudDataManager::NoteLocalSave(int saveFile) {
    if (UnfinishedMerge() == 0) return;
    Preferences& preferences = Preferences::Get();
    preferences.SetInt(pref::kUnfinishedMerge, UnfinishedMerge() | (1 << saveFile));
    preferences.SetInt(pref::kUnfinishedMergeSaves, preferences.GetInt(pref::kUnfinishedMergeSaves) + 1);
    // At once, with the file, and not at the end of the frame: the game may be killed before then.
    preferences.SaveChanges();
}

void PlayCloudDataManager::SaveLoadedData(const std::optional<std::string>& s) {
    log += "saveLoadedData-";
    if (loadingDeleteAllMark_) {
        ApplyDeleteAllMark(s);
    } else if (loadingDefaultSave) {
        ApplyDefaultSlot(s);
    } else if (loadingAll) {
        MergeProfileSlot(s);
    } else if (!unreadable_.empty()) {
        TakeUnreadable(s);
    } else if (looking_) {
        ApplyLook(s);
    } else if (!compared_.empty()) {
        Compare(s);
    }
}

void PlayCloudDataManager::ApplyDefaultSlot(const std::optional<std::string>& s) {
    log += "loadingDefaultSave-";
    loadingDefaultSave = false;
    looked_ = readBegan_;
    cloudTimesSaved_ = s ? CounterOf(*s) : 0;

    std::optional<DefaultSlot> slot;
    if (!s) {
        log += "s=null-";
    } else if (!s->empty()) {
        log += "s.Length > 0-";
        slot = ParseDefaultSlot(*s, log);
    }

    if (slot && !IsLocalSaveNewer(*slot)) {
        log += "cloudIsNewer-";
        defaultSaveLoaded = true;
        return TakeOverFromCloud(*slot);
    }
    if (slot) log += "localIsNewer-";
    // Before anything of the device's is loaded: it may be what a delete-all on another device erased. A delete-all
    // leaves the default slot empty, not without a text: a cloud without one has never been saved to.
    defaultSlot_ = slot;
    cloudEmptied_ = s && s->empty();
    if (!s) return GoOnFromDevice();
    ReadDeleteAllMark();
}

// A delete-all's mark is read at the start of a device that is not behind the cloud, and at the end of a merge's reads,
// before the merge fills a slot from the device.
void PlayCloudDataManager::ReadDeleteAllMark() {
    Log("zmo- GooglepLay loadDeleteAllMark");
    log += "loadDeleteAllMark-";
    if (!SignedIn()) return ManageAbortAuthentication();
    loadingDeleteAllMark_ = true;
    mergeWait_ = 0.0f;
    m_saveFileName = SlotName(kDeleteAllSlot);
    LoadFromCloudRoutine();
}

void PlayCloudDataManager::ApplyDeleteAllMark(const std::optional<std::string>& s) {
    loadingDeleteAllMark_ = false;
    deleteAllMarkRead_ = true;
    const int mark = s ? DeleteAllMarkOf(*s) : 0;
    if (IsNewerDeleteAll(mark, deleteAllMarkSeen_)) {
        log += "heardDeleteAll-";
        Log("zmo- Another device has deleted all: what this one holds of before is set aside");
        heardDeleteAll_ = mark;
    }
    if (loadingAll) return;
    if (heardDeleteAll_ != 0) return HearDeleteAll();
    GoOnFromDevice();
}

// Not behind the cloud, which another device has emptied since. What the device holds was erased, and is set aside at
// once; what the cloud holds was played after, and is taken, as from a newer cloud. A default slot without a profile
// says that nothing was played after, or that the delete-all is still emptying the slots, which may still hold what it
// erased: the device takes none of them, and plays a fresh profile, as after a delete-all of its own.
void PlayCloudDataManager::HearDeleteAll() {
    for (int saveFile = kFirstProfile; saveFile <= kLastProfile; ++saveFile) {
        if (!saveLoad->SetAsideErased(saveFile)) return ManageAbortAuthentication();
    }
    Preferences& preferences = Preferences::Get();
    preferences.DeleteKey(pref::kNotInCloud);
    preferences.DeleteKey(pref::kUnfinishedMerge);
    preferences.DeleteKey(pref::kUnfinishedMergeCounter);
    preferences.DeleteKey(pref::kUnfinishedMergeSaves);
    const bool fresh = !defaultSlot_;
    if (fresh) {
        if (!saveLoadManager->ReplaceDefaultSave(kFirstProfile, 0)) return ManageAbortAuthentication();
    } else {
        defaultSaveLoaded = true;
        TakeOverFromCloud(*defaultSlot_);
        // Once the pointer file is behind the cloud, so that a start cut short before merges again.
        if (abortCloud) return;
    }
    preferences.SetInt(pref::kDeleteAllMark, deleteAllMarkSeen_ = std::exchange(heardDeleteAll_, 0));
    preferences.SaveChanges();
    if (fresh) GoOnFromDevice();
}

// On a tie the default slot holds the device's own last save, unless that save is not known to have reached it and the
// slot holds another text of the profile: then another device has saved as often since the last counter that both
// saw, as when this device found itself behind at a look. The cloud's play is taken, and the device's kept beside it.
bool PlayCloudDataManager::IsLocalSaveNewer(const DefaultSlot& slot) {
    pointerUnread_ = !saveLoadManager->LoadDefaultSave();
    log += fmt::format("localTimes:{} cloudTimes:{}-", globalControl->timesSaved, slot.timesSaved);
    if (globalControl->timesSaved != slot.timesSaved) return globalControl->timesSaved > slot.timesSaved;
    return (NotInCloud() & 1 << kDefaultSlot) == 0 || saveLoad->ReadSave(slot.profile) == slot.profileText;
}

// The device is not behind the cloud. A profile whose file does not read is taken from the cloud first, where it holds
// one: a blank in its place would reach the other devices with its first save.
void PlayCloudDataManager::GoOnFromDevice() {
    ForgetUnfinishedMerge();
    if (!defaultSlot_) saveLoadManager->LoadDefaultSave();
    // A cloud whose counter is below the device's holds fewer saves than the device has seen, as one put back from an
    // old copy does: each slot that it vouches for is made to hold the device's file. Not one that a delete-all has
    // emptied, which holds no counter.
    const bool below = !cloudEmptied_ && cloudTimesSaved_ < globalControl->timesSaved;
    for (int saveFile = kFirstProfile; saveFile <= kLastProfile; ++saveFile) {
        if (saveLoad->Unreadable(saveFile)) {
            unreadable_.insert(saveFile);
        } else if (below && (NotInCloud() & 1 << saveFile) == 0) {
            // A blank that a load made for a missing file is not the device's play.
            const std::optional<std::string> text = saveLoad->ReadSave(saveFile);
            if (text && !SaveLoad::IsBlank(*text, saveFile)) compared_.insert(saveFile);
        }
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
    if (compared_.empty()) UploadWhatTheCloudLacks();
}

void PlayCloudDataManager::Compare(const std::optional<std::string>& s) {
    const int saveFile = *compared_.begin();
    compared_.erase(compared_.begin());
    if (s != saveLoad->ReadSave(saveFile)) {
        log += fmt::format("differs i={}-", saveFile);
        NoteSaving(saveFile);
    }
    if (compared_.empty()) UploadWhatTheCloudLacks();
}

void PlayCloudDataManager::TakeOverFromCloud(const DefaultSlot& slot) {
    Preferences& preferences = Preferences::Get();
    // What was saved since the merge was cut short outlasts this one only where the device has saved more often since
    // than the cloud's counter has gone up, as the counters decide anywhere else. Otherwise the device was left while
    // another played: the cloud's play is taken, and the device's kept beside it.
    const bool counted = preferences.HasKey(pref::kUnfinishedMergeCounter);
    const bool ownSavesStay = !counted || pointerUnread_ ||
                              preferences.GetInt(pref::kUnfinishedMergeSaves) >
                                  slot.timesSaved - preferences.GetInt(pref::kUnfinishedMergeCounter);
    int behind = (ownSavesStay ? UnfinishedMerge() : 0) | kBehind;
    // Without its counter the device cannot tell what is newer. What it played after its last upload stays, as what is
    // played after a merge was cut short does.
    for (int saveFile = kFirstProfile; pointerUnread_ && saveFile <= kLastProfile; ++saveFile) {
        const std::optional<std::string> text =
            (NotInCloud() & 1 << saveFile) != 0 ? saveLoad->ReadSave(saveFile) : std::nullopt;
        if (text && !SaveLoad::IsBlank(*text, saveFile)) behind |= 1 << saveFile;
    }
    preferences.SetInt(pref::kUnfinishedMerge, behind);
    if (!counted || !ownSavesStay) {
        preferences.SetInt(pref::kUnfinishedMergeCounter, slot.timesSaved);
        preferences.DeleteKey(pref::kUnfinishedMergeSaves);
    }
    // A cloud that a delete-all emptied may have no profile in its default slot.
    const bool taken = slot.profileText.empty() ? true
                       : SavedBehind(slot.profile)
                           ? saveLoad->KeepCloudCopy(slot.profileText, slot.profile)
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
    if (cloudLoadIndex > lastSaveFile) {
        if (!deleteAllMarkRead_) return ReadDeleteAllMark();
        if (fills_.empty()) return EndMerge();
        mergeWait_ = 0.0f;
        auto fill = fills_.extract(fills_.begin());
        return FillFromDevice(fill.key(), fill.mapped());
    }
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
        // The device's file goes up in its place, once the delete-all mark has been read; what the cloud held of the
        // profile stays on the device.
        const bool profile = s && ProfileOf(*s);
        if (profile && !saveLoad->KeepCloudCopy(*s, cloudLoadIndex)) return ManageAbortAuthentication();
        log += !s ? "s=null-" : s->empty() ? "s.Length0-" : "noSaveOnCloud.replace-";
        fills_.insert_or_assign(cloudLoadIndex, profile ? s : std::nullopt);
    }
    log += fmt::format("loading all i={}-", cloudLoadIndex);
    ++cloudLoadIndex;
}

// After a delete-all on another device, what the device holds of a profile from before it was erased: it is set aside,
// and the cloud's profile, where there is one, takes its place. What was played since the start goes up.
void PlayCloudDataManager::FillFromDevice(int saveFile, const std::optional<std::string>& cloudText) {
    if (heardDeleteAll_ == 0 || savedSinceStart_.contains(saveFile)) {
        return saveLoad->CopySaveToAndroidCloud(saveFile, false);
    }
    const bool setAside =
        cloudText ? saveLoad->WriteDataFromAndroidCloud(*cloudText, saveFile) : saveLoad->SetAsideErased(saveFile);
    if (!setAside) return ManageAbortAuthentication();
    ForgetNotInCloud(saveFile);
}

void PlayCloudDataManager::EndMerge() {
    // Only now is all that a delete-all erased set aside, so that a merge cut short before hears of it again.
    if (heardDeleteAll_ != 0) {
        Preferences::Get().SetInt(pref::kDeleteAllMark, deleteAllMarkSeen_ = std::exchange(heardDeleteAll_, 0));
    }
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
