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

// Every upload adds to the log. At this many letters its older half is dropped.
constexpr size_t kLongestLog = 1 << 16;

}  // namespace

PlayCloudDataManager::PlayCloudDataManager(CloudClient& client, bool googlePlay)
    : client_(client), googlePlay(googlePlay) {}

void PlayCloudDataManager::Awake() {
    playCloudDataManager = this;
    deleteAllMarkSeen_ = Preferences::Get().GetInt(pref::kDeleteAllMark);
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
    } else if (readWait_ && (*readWait_ += Time::UnscaledDelta()) > kWaitLimit) {
        ++operation_;
        RetryLook();
    }
    if (!abortCloud && !isProcessing) AdvanceQueue();
}

// The player has been away from this device, and may have played on another meanwhile.
void PlayCloudDataManager::OnFocus(bool focused) {
    if (focused) lookDue_ = true;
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

// Reading a slot. A read that fails says nothing about what the slot holds, so that nothing may be written after it:
// the cloud is given up, and the next start tries again; a look is taken again first (below).

// A look is taken before every save's uploads: one that fails, or waits 10 s, is taken again, as a write is sent
// again, and nothing is uploaded until one has been read. Any other read that does so gives the cloud up.
void PlayCloudDataManager::RetryLook() {
    if (!looking_ || lookRetries_++ == kMaxRetries) return ManageAbortAuthentication();
    log += "lookAgain-";
    looking_ = false;
    lookDue_ = true;
    EndOperation();
}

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
    readBegan_ = Application::Get().BootTime();
    // The start-up's reads have limits of their own, which give the cloud up.
    if (initialDataLoaded) readWait_ = 0.0f;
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
        return RetryLook();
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
        // The device has been stopped or asleep since its look, and another may have played meanwhile.
        if (!LookHolds(upload)) return GiveUpForAnOldLook();
        Await(upload);
        // A commit that the cloud holds up until the look is old does not land.
        std::function<bool()> wanted = [] { return true; };
        if (upload.look) {
            wanted = [clock = Application::Get().GetBootClock(), until = *upload.look + kLookLasts] {
                return clock() < until;
            };
        }
        client_.Commit(game, upload.data, std::move(wanted),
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
    if (!success && !LookHolds(upload)) return GiveUpForAnOldLook();
    // The default slot is about to vouch for this one. Left stale, it would replace the newer file at the next merge.
    if (!success && upload.commitResends++ < kMaxRetries) return SaveToCloud(std::move(upload));
    if (success) {
        unsent_.erase(upload.saveFile);
        committed_.insert_or_assign(upload.saveFile, upload.data);
        if (upload.saveFile == kDefaultSlot) cloudTimesSaved_ = CounterOf(upload.data);
        Landed(upload);
    } else {
        Drop(upload);
    }
    EndOperation();
}

}  // namespace zomilo
