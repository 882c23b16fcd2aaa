#include "persistence/play_cloud_data_manager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include "core/global_control.h"
#include "engine/runtime.h"
#include "persistence/preference_keys.h"
#include "persistence/save_load.h"
#include "persistence/save_load_manager.h"
#include "persistence/saving_icons_controller.h"

namespace zomilo {
namespace {

constexpr int kMaxRetries = 3;
// Every upload adds to the log. At this many letters its older half is dropped.
constexpr size_t kLongestLog = 1 << 16;

}  // namespace

PlayCloudDataManager::PlayCloudDataManager(CloudClient& client, bool googlePlay)
    : client_(client), googlePlay(googlePlay) {}

void PlayCloudDataManager::Awake() {
    playCloudDataManager = this;
    if (googlePlay) {
        InitiatePlayGames();
    } else {
        Log("zmo- googlePlay bool disabled");
        GoOffline("no playGames-");
    }
}

void PlayCloudDataManager::Start() {
    if (googlePlay) Login();
}

void PlayCloudDataManager::Update() {
    if (log.size() > kLongestLog) log.erase(0, log.size() - kLongestLog / 2);
    // The merge and delete-all have limits of their own, which give the cloud up: a slot that they could not reach must
    // be merged, or emptied, again.
    const bool merging = defaultSaveLoaded && !initialDataLoaded;
    const bool deletingAll = saveLoadManager && saveLoadManager->DeletingAll();
    if (merging && (mergeWait_ += Time::UnscaledDelta()) > kWaitLimit) {
        ManageAbortAuthentication();
    } else if (!merging && !deletingAll && unanswered_ && (writeWait_ += Time::UnscaledDelta()) > kWaitLimit) {
        FailUnanswered();
    }
    if (!abortCloud && !isProcessing) AdvanceQueue();
}

// No frame runs after this. The client is asked here for the answers that have come, and the queue goes on until it is
// empty or the time is up; what has not landed by then is uploaded at the next start. A write is begun only while
// there is time left for one as long as the longest that the close has waited for, so that a slow cloud is not left
// with one cut off. A start-up pass or a delete-all that is cut short is taken up again at the next start as well.
void PlayCloudDataManager::OnQuit() {
    using Clock = std::chrono::steady_clock;
    if (!initialDataLoaded || (saveLoadManager && saveLoadManager->DeletingAll())) return;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kCloseWait));
    Clock::time_point begun = Clock::now();
    Clock::duration longest{};
    for (Clock::time_point now = begun; !abortCloud && now < end; now = Clock::now()) {
        if (isProcessing) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            client_.DeliverAnswers();
            if (!isProcessing) longest = std::max(longest, Clock::now() - begun);
        } else if (HasQueued() && end - now > longest) {
            begun = now;
            AdvanceQueue();
        } else {
            break;
        }
    }
}

// Signing in.

void PlayCloudDataManager::InitiatePlayGames() {
    client_.Activate();
    Log("zmo- playGames initiated");
    log += "playGames initiated-";
}

void PlayCloudDataManager::Login() {
    if (!Application::Get().InternetReachable()) {
        Log("zmo- Can't reach internet.");
        return GoOffline("no reachability _ ");
    }
    try {
        if (!client_.IsInstalled()) {
            Log("zmo- playGames not installed");
            return GoOffline("playGames not installed-");
        }
    } catch (const std::exception& exception) {
        Log("zmo- launch exception 2: {}", exception.what());
        return GoOffline("launchIntentException2-");
    }
    client_.Authenticate(UnlessAbandoned([this](bool success) { OnAuthenticated(success); }));
}

void PlayCloudDataManager::OnAuthenticated(bool success) {
    authenticationFinished = true;
    if (!success) {
        Log("zmo- GooglePlay authentication failed.");
        return GoOffline("autenthication failed-");
    }
    log += "authentication succeeded-";
    Log("zmo- GooglePlay authentication succeded.");
    loginStatus = LoginStatus::signedIn;
    // A delete-all that was cut short empties the slots before the default slot is read.
    if (!saveLoadManager->GoOnWithDeleteAll([this] { LoadDefaultSave(); })) LoadDefaultSave();
}

void PlayCloudDataManager::GoOffline(std::string_view token) {
    log += token;
    loginStatus = LoginStatus::offline;
    defaultSaveLoaded = initialDataLoaded = true;
}

bool PlayCloudDataManager::SignedIn() const {
    return loginStatus == LoginStatus::signedIn && client_.IsAuthenticated();
}

// A sign-in that has answered stands, so that achievements are still reported.
void PlayCloudDataManager::ManageAbortAuthentication() {
    abortCloud = true;
    ClearQueue();
    EndOperation();
    if (savingIconsController) savingIconsController->ShowCloudError();
    Log("zmo- Abort cloud.");
    log += "abort cloud-";
    if (!authenticationFinished) {
        log += "abort authentication-";
        loginStatus = LoginStatus::offline;
    }
    defaultSaveLoaded = initialDataLoaded = true;
}

void PlayCloudDataManager::UnlockAchievements() {
    if (loginStatus != LoginStatus::signedIn) return;
    for (const auto& [id, flag] : kAchievementFlags) {
        if (globalControl->*flag) client_.UnlockAchievement(id);
    }
}

// The queue.

void PlayCloudDataManager::ManageLocalSave(int saveFile, std::string data, int t_timesSaved) {
    NoteLocalSave(saveFile);
    if (abortCloud) return;
    unansweredUploads_.erase(saveFile);
    savesToUpload[saveFile] = data;
    // Those that were dropped get another chance with every save, for the default slot waits for them.
    for (const int slot : unsent_) savesToUpload.try_emplace(slot, sent_[slot]);
    QueueDefaultSlot(std::move(data), t_timesSaved);
    // A game that has lost the focus may never run another frame: it is being closed, or ended in the background.
    if (!Application::Get().HasFocus() && !isProcessing) AdvanceQueue();
}

void PlayCloudDataManager::UpdateDefaultSave(std::string data, int t_timesSaved) {
    if (!abortCloud && !dontUploadDefaultSave) QueueDefaultSlot(std::move(data), t_timesSaved);
}

void PlayCloudDataManager::QueueDefaultSlot(std::string data, int t_timesSaved) {
    dataToUpload = std::move(data);
    timesSaved = t_timesSaved;
    updateDefaultSave = true;
}

void PlayCloudDataManager::ClearQueue() {
    unreadable_.clear();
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
    } else if (!unreadable_.empty()) {
        if (!SignedIn()) return ManageAbortAuthentication();
        m_saveFileName = SlotName(*unreadable_.begin());
        LoadFromCloud();
    } else if (!savesToUpload.empty()) {
        log += "uploadSave-";
        auto upload = savesToUpload.extract(savesToUpload.begin());
        Save(upload.key(), std::move(upload.mapped()));
    } else if (!unansweredUploads_.empty()) {
        log += "uploadSave-";
        SaveToCloud(std::move(unansweredUploads_.extract(unansweredUploads_.begin()).mapped()));
    } else if ((updateDefaultSave || defaultSlotAgain_) && unsent_.empty()) {
        log += "updateDefaultSave-";
        std::string text = updateDefaultSave ? DefaultSlotText(timesSaved, dataToUpload) : *defaultSlotAgain_;
        updateDefaultSave = false;
        defaultSlotAgain_.reset();
        Save(kDefaultSlot, std::move(text));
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
    unanswered_.reset();
    if (savingIconsController) savingIconsController->HideCloud();
}

void PlayCloudDataManager::Await(const Upload& upload) {
    writeWait_ = 0.0f;
    unanswered_ = upload;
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
    if (upload.saveFile == kDefaultSlot || savesToUpload.contains(upload.saveFile)) return;
    if (upload.unanswered++ == kMaxRetries) return Drop(upload);
    upload.commitResends = 0;
    unansweredUploads_.insert_or_assign(upload.saveFile, std::move(upload));
}

// A profile's newest text that did not reach its slot holds the default slot back until a later one does.
void PlayCloudDataManager::Drop(const Upload& upload) {
    if (upload.saveFile != kDefaultSlot && !savesToUpload.contains(upload.saveFile)) unsent_.insert(upload.saveFile);
}

// A write that was given up has reached its slot all the same, maybe over a newer text of that slot.
void PlayCloudDataManager::OnLateCommit(const Upload& upload) {
    log += "lateCommit-";
    committed_.insert_or_assign(upload.saveFile, upload.data);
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

// Reading a slot. A read that fails says nothing about what the slot holds, so that nothing may be written after it:
// the cloud is given up, and the next start tries again.

void PlayCloudDataManager::LoadDefaultSave() {
    log += "loadDefaultSave_-";
    loadingDefaultSave = true;
    m_saveFileName = SlotName(kDefaultSlot);
    LoadFromCloud();
}

void PlayCloudDataManager::LoadFile(std::string name) {
    log += fmt::format("loadFile:{}-", name);
    m_saveFileName = std::move(name);
    LoadFromCloud();
}

void PlayCloudDataManager::LoadFromCloud() {
    if (abortCloud) return;
    Log("zmo- GooglepLay loadFromCloud");
    log += "loadFromCloud-";
    if (SignedIn() && !isProcessing) {
        LoadFromCloudRoutine();
    } else {
        log += "wasProcessing-";
    }
}

void PlayCloudDataManager::RetryLoadFromCloud() {
    Log("zmo- GooglepLay retryLoadFromCloud");
    log += "retryLoadFromCloud-";
    if (SignedIn()) return LoadFromCloudRoutine();
    log += "noAuth-";
    ManageAbortAuthentication();
}

void PlayCloudDataManager::LoadFromCloudRoutine() {
    isProcessing = true;
    ++operation_;
    log += "loadFromCloudRoutine start-";
    if (savingIconsController) {
        savingIconsController->ChangeCloudToDownloading();
        savingIconsController->ShowCloud();
    }
    client_.Open(m_saveFileName, UnlessAbandoned([this](bool success, const CloudClient::Metadata& game) {
                     OnFileOpenToLoad(success, game);
                 }));
}

void PlayCloudDataManager::OnFileOpenToLoad(bool success, const CloudClient::Metadata& game) {
    if (success) {
        log += "openToLoad success-";
        retries = 0;
        client_.Read(game, UnlessAbandoned([this](bool read, const std::optional<std::string>& bytes) {
                         OnGameLoad(read, bytes);
                     }));
        return;
    }
    log += "openToLoad fail-";
    if (retries < kMaxRetries) {
        ++retries;
        RetryLoadFromCloud();
    } else {
        log += "no retries-";
        retries = 0;
        ManageAbortAuthentication();
    }
}

void PlayCloudDataManager::OnGameLoad(bool success, const std::optional<std::string>& bytes) {
    log += "OnGameLoad-";
    if (!success) {
        log += "errorLoading-";
        return ManageAbortAuthentication();
    }
    if (!bytes) Log("zmo- No Data saved to the cloud.");
    log += bytes ? "cloud data processed-" : "cloud data null-";
    EndOperation();
    SaveLoadedData(bytes);
    log += "loadFromCloudRoutine end-";
}

// Writing a slot.

void PlayCloudDataManager::Save(int saveFile, std::string s) {
    SaveToCloud({.saveFile = saveFile, .data = std::move(s)});
}

void PlayCloudDataManager::SaveToCloud(Upload upload) {
    if (abortCloud || !SignedIn()) {
        if (!abortCloud) Drop(upload);
        return EndOperation();
    }
    Log("zmo- GooglepLay saveToCloud: {}-", upload.saveFile);
    log += fmt::format("saveToCloud: {}-", upload.saveFile);
    isProcessing = true;
    ++operation_;
    sent_[upload.saveFile] = upload.data;
    committed_.erase(upload.saveFile);
    Await(upload);
    if (savingIconsController) {
        savingIconsController->ChangeCloudToUploading();
        savingIconsController->ShowCloud();
    }
    client_.Open(SlotName(upload.saveFile),
                 UnlessAbandoned([this, upload](bool success, const CloudClient::Metadata& game) {
                     OnFileOpenToSave(upload, success, game);
                 }));
}

void PlayCloudDataManager::OnFileOpenToSave(Upload upload, bool success, const CloudClient::Metadata& game) {
    log += "fileOpenToSave-";
    if (success) {
        if (retries > 0) --retries;
        log += "openSuccess-";
        Await(upload);
        client_.Commit(game, upload.data,
                       [this, alive = Ref<Component>(this), operation = operation_, upload](bool committed) {
                           if (!alive || abortCloud) return;
                           if (operation == operation_) return OnGameSave(upload, committed);
                           if (committed) OnLateCommit(upload);
                       });
        return;
    }
    log += "openFail retry-";
    if (retries < kMaxRetries) {
        ++retries;
        SaveToCloud(std::move(upload));
    } else {
        --retries;  // The next write that fails gets one resend.
        Drop(upload);
        EndOperation();
    }
}

void PlayCloudDataManager::OnGameSave(Upload upload, bool success) {
    log += success ? "onGameSave-" : "onGameSave-errorSaving-";
    // The default slot is about to vouch for this one. Left stale, it would replace the newer file at the next merge.
    if (!success && upload.commitResends++ < kMaxRetries) return SaveToCloud(std::move(upload));
    if (success) {
        unsent_.erase(upload.saveFile);
        committed_.insert_or_assign(upload.saveFile, upload.data);
        Landed(upload);
    } else {
        Drop(upload);
    }
    EndOperation();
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
    const int profile = globalControl->GetProfile();
    std::optional<std::string> text = saveLoad->ReadSave(profile);
    if (text && !SaveLoad::IsBlank(*text, profile)) QueueDefaultSlot(std::move(*text), globalControl->timesSaved);
}

}  // namespace zomilo
