// The cloud manager's queue: the uploads that wait, in the order in which they go, and what the cloud may lack of the
// device's saves.

#include <utility>
#include <vector>

#include "core/global_control.h"
#include "engine/runtime.h"
#include "persistence/play_cloud_data_manager.h"
#include "persistence/preference_keys.h"
#include "persistence/save_load.h"
#include "persistence/save_load_manager.h"
#include "persistence/saving_icons_controller.h"

namespace zomilo {

void PlayCloudDataManager::ManageLocalSave(int saveFile, std::string data, int t_timesSaved) {
    NoteLocalSave(saveFile);
    savedSinceStart_.insert(saveFile);
    if (abortCloud || behind_) return;
    unansweredUploads_.erase(saveFile);
    savesToUpload[saveFile] = data;
    // Those that were dropped get another chance with every save, for the default slot waits for them.
    for (const int slot : unsent_) savesToUpload.try_emplace(slot, sent_[slot]);
    QueueDefaultSlot(std::move(data), t_timesSaved);
    // A game that has lost the focus may never run another frame: it is being closed, or ended in the background.
    if (!Application::Get().HasFocus() && !isProcessing) AdvanceQueue();
}

void PlayCloudDataManager::UpdateDefaultSave(std::string data, int t_timesSaved) {
    if (!abortCloud && !behind_ && !dontUploadDefaultSave) QueueDefaultSlot(std::move(data), t_timesSaved);
}

void PlayCloudDataManager::QueueDefaultSlot(std::string data, int t_timesSaved) {
    dataToUpload = std::move(data);
    timesSaved = t_timesSaved;
    updateDefaultSave = newSave_ = true;
}

void PlayCloudDataManager::ClearQueue() {
    behind_ = false;
    unreadable_.clear();
    compared_.clear();
    fills_.clear();
    looking_ = loadingDeleteAllMark_ = newSave_ = false;
    savesToUpload.clear();
    unansweredUploads_.clear();
    unsent_.clear();
    defaultSlotAgain_.reset();
    dataToUpload.clear();
    updateDefaultSave = false;
    startLoadAll = loadingAll = dontUploadDefaultSave = false;
    initialDataLoaded = defaultSaveLoaded;
}

void PlayCloudDataManager::AdvanceQueue() {
    if (startLoadAll) {
        BeginMerge();
    } else if (loadingAll) {
        AdvanceMerge();
    } else if (!unreadable_.empty() || !compared_.empty()) {
        if (!SignedIn()) return ManageAbortAuthentication();
        m_saveFileName = SlotName(!unreadable_.empty() ? *unreadable_.begin() : *compared_.begin());
        LoadFromCloud();
    } else if (HasQueued() && (newSave_ || lookDue_ || !Recent(looked_))) {
        Look();
    } else if (!savesToUpload.empty()) {
        log += "uploadSave-";
        auto upload = savesToUpload.extract(savesToUpload.begin());
        SaveToCloud({.saveFile = upload.key(), .data = std::move(upload.mapped()), .look = looked_});
    } else if (!unansweredUploads_.empty()) {
        log += "uploadSave-";
        Upload upload = std::move(unansweredUploads_.extract(unansweredUploads_.begin()).mapped());
        upload.look = looked_;
        SaveToCloud(std::move(upload));
    } else if ((updateDefaultSave || defaultSlotAgain_) && unsent_.empty()) {
        log += "updateDefaultSave-";
        std::string text = updateDefaultSave ? DefaultSlotText(timesSaved, dataToUpload) : *defaultSlotAgain_;
        updateDefaultSave = false;
        defaultSlotAgain_.reset();
        SaveToCloud({.saveFile = kDefaultSlot, .data = std::move(text), .look = looked_});
    }
}

bool PlayCloudDataManager::Holds(int saveFile, std::string_view text) const {
    const auto found = committed_.find(saveFile);
    return found != committed_.end() && found->second == text;
}

bool PlayCloudDataManager::HasQueued() const {
    return !savesToUpload.empty() || !unansweredUploads_.empty() ||
           ((updateDefaultSave || defaultSlotAgain_) && unsent_.empty());
}

void PlayCloudDataManager::EndOperation() {
    isProcessing = false;
    readWait_.reset();
    unanswered_.reset();
    if (savingIconsController) savingIconsController->HideCloud();
}

void PlayCloudDataManager::Await(const Upload& upload) {
    writeWait_ = 0.0f;
    unanswered_ = upload;
}

bool PlayCloudDataManager::Recent(std::optional<std::chrono::nanoseconds> look) {
    return look && Application::Get().BootTime() - *look < kLookLasts;
}

// An answer that never comes must not hold back the writes after this one: the write ends, and should the answer come
// late all the same, it ends nothing. A profile's write is sent again after what waits, up to three times, for the
// default slot is about to vouch for it; one of the default slot is not, as a stale one only holds the other devices
// back.
void PlayCloudDataManager::FailUnanswered() {
    log += "noAnswer-";
    ++operation_;
    Upload upload = std::move(*unanswered_);
    EndOperation();
    // The device may have been stopped or asleep while it waited, and another played meanwhile: what it sends next
    // follows a look.
    lookDue_ = true;
    // It may land all the same, unheard: the default slot holding it then holds this device's counter.
    if (upload.saveFile == kDefaultSlot) givenUp_.insert(upload.data);
    if (upload.saveFile == kDefaultSlot || savesToUpload.contains(upload.saveFile)) return;
    if (upload.unanswered++ == kMaxRetries) return Drop(upload);
    upload.commitResends = 0;
    unansweredUploads_.insert_or_assign(upload.saveFile, std::move(upload));
}

// The look that the write follows is no longer recent, and the write has not landed: it is given up as one that has
// waited too long for an answer is, and what is sent next follows a new look.
void PlayCloudDataManager::GiveUpForAnOldLook() {
    log += "oldLook-";
    FailUnanswered();
}

// A profile's newest text that did not reach its slot holds the default slot back until a later one does.
void PlayCloudDataManager::Drop(const Upload& upload) {
    if (upload.saveFile != kDefaultSlot && !savesToUpload.contains(upload.saveFile)) unsent_.insert(upload.saveFile);
}

// A write that was given up has reached its slot all the same, maybe over a newer text of that slot.
void PlayCloudDataManager::OnLateCommit(const Upload& upload) {
    log += "lateCommit-";
    committed_.insert_or_assign(upload.saveFile, upload.data);
    if (upload.saveFile == kDefaultSlot) cloudTimesSaved_ = CounterOf(upload.data);
    if (behind_) return;
    const std::string& newest = sent_[upload.saveFile];
    if (newest == upload.data) {
        unsent_.erase(upload.saveFile);
        Landed(upload);
    } else if (upload.saveFile == kDefaultSlot) {
        defaultSlotAgain_ = newest;
    } else {
        savesToUpload.try_emplace(upload.saveFile, newest);
    }
}

// The look at the default slot before an upload. A device that has been left open, or stopped, or asleep, may have been
// left while another played: where the counter there is not the one that this device last read or wrote there,
// another device has saved since, or the cloud has gone back (a delete-all, or a copy of an older cloud put back). The
// cloud is then left as it is until the next start, which takes in the other's play, or makes the slots agree with the
// device's, by the counters.

void PlayCloudDataManager::Look() {
    log += "look-";
    if (!SignedIn()) return ManageAbortAuthentication();
    // A save made while the look is in flight is looked for again.
    newSave_ = false;
    looking_ = true;
    m_saveFileName = SlotName(kDefaultSlot);
    LoadFromCloud();
}

void PlayCloudDataManager::ApplyLook(const std::optional<std::string>& s) {
    looking_ = lookDue_ = false;
    lookRetries_ = 0;
    looked_ = readBegan_;
    const int cloudTimesSaved = s ? CounterOf(*s) : 0;
    log += fmt::format("looked:{}-", cloudTimesSaved);
    if (cloudTimesSaved == cloudTimesSaved_ || (s && givenUp_.contains(*s))) {
        cloudTimesSaved_ = cloudTimesSaved;
        return;
    }
    Log("zmo- The cloud has another device's saves: nothing more is uploaded until the next start");
    log += "behind-";
    ClearQueue();
    behind_ = true;
}

// What the cloud may lack of the device's saves.

void PlayCloudDataManager::NoteSaving(int saveFile) {
    const int notInCloud = NotInCloud() | 1 << saveFile | 1 << kDefaultSlot;
    if (notInCloud != NotInCloud()) Preferences::Get().SetInt(pref::kNotInCloud, notInCloud);
}

int PlayCloudDataManager::NotInCloud() { return Preferences::Get().GetInt(pref::kNotInCloud); }

void PlayCloudDataManager::ForgetNotInCloud(int slot) {
    const int notInCloud = NotInCloud() & ~(1 << slot);
    if (notInCloud == NotInCloud()) return;
    if (notInCloud == 0) return Preferences::Get().DeleteKey(pref::kNotInCloud);
    Preferences::Get().SetInt(pref::kNotInCloud, notInCloud);
}

// A slot holds the device's last save once the text that landed is the device's file, or its counter for the default
// slot. A text that a later save has replaced leaves the slot noted.
void PlayCloudDataManager::Landed(const Upload& upload) {
    const bool current = upload.saveFile == kDefaultSlot
                             ? upload.data.starts_with(DefaultSlotText(globalControl->timesSaved, ""))
                             : saveLoad->ReadSave(upload.saveFile) == upload.data;
    if (current) ForgetNotInCloud(upload.saveFile);
}

// At a start that is not behind the cloud, and at the end of a merge: the saves made offline, at a close that could not
// wait for them or just before a kill, and then the default slot with the device's counter, which the other devices go
// by.
void PlayCloudDataManager::UploadWhatTheCloudLacks() {
    if (abortCloud || NotInCloud() == 0) return;
    bool queued = false;
    for (int saveFile = kFirstProfile; saveFile <= kLastProfile; ++saveFile) {
        if ((NotInCloud() & 1 << saveFile) == 0) continue;
        std::optional<std::string> text = saveLoad->ReadSave(saveFile);
        // A blank here was saved, as a reset saves it: one that a load made for a missing file is not noted.
        if (!text) {
            ForgetNotInCloud(saveFile);
            continue;
        }
        log += fmt::format("notInCloud: {}-", saveFile);
        savesToUpload.insert_or_assign(saveFile, std::move(*text));
        queued = true;
    }
    if (!queued && (NotInCloud() & 1 << kDefaultSlot) == 0) return;
    saveLoadManager->LoadDefaultSave();
    // The counter goes with a profile that the device has played: the chosen one, or where that is a blank, the last
    // that goes up now, or another whose slot holds it. The other devices go by no counter without a profile, and would
    // take a blank over what they have played of it.
    std::vector<int> profiles{globalControl->GetProfile()};
    for (auto saved = savesToUpload.rbegin(); saved != savesToUpload.rend(); ++saved) profiles.push_back(saved->first);
    for (int saveFile = kFirstProfile; saveFile <= kLastProfile; ++saveFile) profiles.push_back(saveFile);
    for (const int profile : profiles) {
        std::optional<std::string> text = saveLoad->ReadSave(profile);
        if (text && !SaveLoad::IsBlank(*text, profile)) {
            return QueueDefaultSlot(std::move(*text), globalControl->timesSaved);
        }
    }
}

}  // namespace zomilo
