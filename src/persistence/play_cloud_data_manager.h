#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "persistence/cloud_client.h"
#include "persistence/cloud_slots.h"
#include "persistence/login_status.h"

namespace zomilo {

// Keeps a copy of every profile in the cloud and reports the achievements there (docs/saves.md).
//
// At start-up it signs in and reads the default slot. If the cloud has been saved to more often than this device, the
// merge copies every profile down. From then on each save is uploaded, and closing the game waits a little for what is
// queued; what the cloud still lacks of the device's saves goes up at the next start. Only one operation is ever in
// flight, from opening its slot to its last answer, or to 10 s without one; an answer is taken only by the operation
// that asked.
class PlayCloudDataManager : public Component {
  public:
    // Seconds that anything behind a closed curtain waits for one operation before the cloud is given up. A write
    // that waits this long for an answer ends, and the queue goes on.
    static constexpr float kWaitLimit = 10.0f;
    // Seconds that closing the game waits for the queued uploads. They are the clock's, as no frame runs then.
    static constexpr float kCloseWait = 3.0f;
    // How long a look at the default slot counts for the uploads after it, on the boot clock, which goes on while the
    // process is stopped and while the computer sleeps, from the moment its read began. A look older than this is taken
    // again before an upload, and a write under way when it grows so old is given up before it lands. It leaves room
    // for the slowest look that the game waits for and the open and the commit of one write after it, 10 s each, and
    // as long again for frames that the game's time dropped. The uploads of a save, and what follows a write given up,
    // always follow a look of their own.
    static constexpr std::chrono::seconds kLookLasts{40};

    PlayCloudDataManager(CloudClient& client, bool googlePlay);

    LoginStatus loginStatus = LoginStatus::pending;
    // Start-up gate: the default slot has been handled, so the profile to start with is on the device.
    bool defaultSaveLoaded = false;
    // Start-up gate: the merge is over too, or there is none.
    bool initialDataLoaded = false;
    bool isProcessing = false;
    // The cloud is given up until the game restarts.
    bool abortCloud = false;
    // Set from the moment that the cloud is found to be newer until the merge ends.
    bool dontUploadDefaultSave = false;
    // A trail of short tokens for the on-screen console.
    std::string log;

    // Queues a profile's upload and after it the default slot's. A text that still waits for its slot is replaced.
    void ManageLocalSave(int saveFile, std::string data, int t_timesSaved);
    // Queues the default slot's upload alone. Dropped during the merge.
    void UpdateDefaultSave(std::string data, int t_timesSaved);
    // Forgets the queued uploads and what is left of the merge. The operation in flight still ends.
    void ClearQueue();
    // Whether the queue has a write to start once the one in flight has ended.
    bool HasQueued() const;
    // Starts writing a slot. Call it only while `isProcessing` is false.
    void Save(int saveFile, std::string s);
    // Whether the last write to the slot that has been answered committed that text, and none has started since.
    bool Holds(int saveFile, std::string_view text) const;
    void StartLoadAll(int t_firstSaveFile, int t_lastSaveFile);
    // Reads the named slot in place of the one that the start-up pass would read next.
    void LoadFile(std::string name);
    void UnlockAchievements();
    // The mark of the last delete-all that this device has made or heard of, which a delete-all made here follows.
    int DeleteAllMarkSeen() const { return deleteAllMarkSeen_; }
    // Gives the cloud up and opens both gates.
    void ManageAbortAuthentication();

    // Remembers that the cloud does not have this save of the profile. Call it before the file is written, and save
    // the preferences: a start at which the device is not behind the cloud uploads what it does not have.
    static void NoteSaving(int saveFile);
    // Forgets that the cloud lacks the device's last save of the profile: the slot holds it, or the device no longer
    // does.
    static void ForgetNotInCloud(int slot);

  private:
    // Resends of a write, and reopens of a read, before either is given up.
    static constexpr int kMaxRetries = 3;

    struct Upload {
        int saveFile = 0;
        std::string data;
        int commitResends = 0;
        // The times that it was given up for want of an answer.
        int unanswered = 0;
        // When the read of the look that it follows began, on the boot clock; none for the writes of a merge or a
        // delete-all, which follow none.
        std::optional<std::chrono::nanoseconds> look;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    void InitiatePlayGames();
    void Login();
    void OnAuthenticated(bool success);
    void GoOffline(std::string_view token);
    bool SignedIn() const;
    void QueueDefaultSlot(std::string data, int t_timesSaved);
    void AdvanceQueue();
    void EndOperation();
    void Await(const Upload& upload);
    // Whether a look begun then still counts, or the upload's, for one that follows none.
    static bool Recent(std::optional<std::chrono::nanoseconds> look);
    static bool LookHolds(const Upload& upload) { return !upload.look || Recent(upload.look); }
    void FailUnanswered();
    void GiveUpForAnOldLook();
    void Drop(const Upload& upload);
    void OnLateCommit(const Upload& upload);
    void Landed(const Upload& upload);
    void UploadWhatTheCloudLacks();
    void Look();
    void RetryLook();
    void ApplyLook(const std::optional<std::string>& s);

    void LoadDefaultSave();
    void LoadFromCloud();
    void RetryLoadFromCloud();
    void LoadFromCloudRoutine();
    void OnFileOpenToLoad(bool success, const CloudClient::Metadata& game);
    void OnGameLoad(bool success, const std::optional<std::string>& bytes);

    void SaveToCloud(Upload upload);
    void OnFileOpenToSave(Upload upload, bool success, const CloudClient::Metadata& game);
    void OnGameSave(Upload upload, bool success);

    // The start-up pass, in play_cloud_merge.cpp.
    void SaveLoadedData(const std::optional<std::string>& s);
    void ApplyDefaultSlot(const std::optional<std::string>& s);
    bool IsLocalSaveNewer(const DefaultSlot& slot);
    void ReadDeleteAllMark();
    void ApplyDeleteAllMark(const std::optional<std::string>& s);
    void HearDeleteAll();
    void GoOnFromDevice();
    void TakeUnreadable(const std::optional<std::string>& s);
    void Compare(const std::optional<std::string>& s);
    void EndStartUp();
    void TakeOverFromCloud(const DefaultSlot& slot);
    void BeginMerge();
    void AdvanceMerge();
    void MergeProfileSlot(const std::optional<std::string>& s);
    void FillFromDevice(int saveFile, const std::optional<std::string>& cloudText);
    void EndMerge();
    // Remembers, while the device is behind a merge, that it has saved the profile.
    static void NoteLocalSave(int saveFile);
    // The slots that may not hold the device's last save, as bits (pref::kNotInCloud).
    static int NotInCloud();

    // Wraps an answer so that it is dropped if it comes after this object's end, after the cloud was given up, or
    // after another operation has started or its own has stopped waiting for it.
    template <class Answer>
    auto UnlessAbandoned(Answer answer) {
        return [this, alive = Ref<Component>(this), operation = operation_,
                answer = std::move(answer)](const auto&... results) {
            if (alive && !abortCloud && operation == operation_) answer(results...);
        };
    }

    CloudClient& client_;
    const bool googlePlay;
    bool authenticationFinished = false;
    // Failed opens, shared by reads and writes.
    int retries = 0;
    // Counts the operations started and the answers no longer waited for. An answer carries the count of its call.
    int operation_ = 0;
    // The write in flight, while it waits for the answer to its open or its commit, and the seconds that it has waited.
    std::optional<Upload> unanswered_;
    float writeWait_ = 0.0f;
    // The seconds that a read after the start-up has waited for its answer.
    std::optional<float> readWait_;

    std::string m_saveFileName = "save";
    bool loadingDefaultSave = false;

    bool startLoadAll = false;
    bool loadingAll = false;
    int cloudLoadIndex = 0;
    int previousCloudLoadIndex = 0;
    int lastSaveFile = 0;
    int t_cloudTimesSaved = 0;
    // Seconds spent on the slot being merged.
    float mergeWait_ = 0.0f;
    // The device's pointer file did not read at the comparison, so its counter said nothing.
    bool pointerUnread_ = false;
    // The profiles whose files do not read on a device that is not behind the cloud. Their slots are read before the
    // start-up load.
    std::set<int> unreadable_;
    // Where the cloud's counter is below the device's, the profiles whose slots are read after the start-up load, to be
    // uploaded where they differ from the device's files: the counter vouches for them.
    std::set<int> compared_;
    // The default slot as the start read it, and whether a delete-all had emptied it, while the delete-all mark is read
    // after it.
    std::optional<DefaultSlot> defaultSlot_;
    bool cloudEmptied_ = false;
    // The delete-all mark: being read, read at this start, and the one last seen. A mark that tells of a delete-all on
    // another device, until its start-up pass has set aside all that it erased.
    bool loadingDeleteAllMark_ = false;
    bool deleteAllMarkRead_ = false;
    int deleteAllMarkSeen_ = 0;
    int heardDeleteAll_ = 0;
    // The slots of the merge that are filled from the device once every slot has been read, and the cloud's profile
    // where it held one that the device kept its own of.
    std::map<int, std::optional<std::string>> fills_;
    // The profiles saved since the game started.
    std::set<int> savedSinceStart_;

    // The newest text of each profile that waits for its upload.
    std::map<int, std::string> savesToUpload;
    // Those whose write was given up for want of an answer, to be sent again after the others.
    std::map<int, Upload> unansweredUploads_;
    // The text of the last write started for each slot, and the profile slots whose newest text was dropped. The
    // default slot is not written while any is: it would vouch for a slot that does not hold the device's file.
    std::map<int, std::string> sent_;
    std::set<int> unsent_;
    // What each slot has been answered to hold.
    std::map<int, std::string> committed_;
    // The counter that the default slot held when this device last read it or was answered that its write landed, and
    // the texts of this device's writes of the default slot that were given up, which may have landed unheard.
    int cloudTimesSaved_ = 0;
    std::set<std::string> givenUp_;
    // When the last read of a slot began, and the last look at the default slot, on the boot clock; and whether the
    // game has regained the focus since that look. A look is taken before a write sent again when the last one is old,
    // or the player may have been away.
    std::chrono::nanoseconds readBegan_{};
    std::optional<std::chrono::nanoseconds> looked_;
    bool lookDue_ = false;
    bool looking_ = false;
    // Looks in a row whose read failed.
    int lookRetries_ = 0;
    // A save has been made since the last look began: the default slot is looked at before its uploads.
    bool newSave_ = false;
    // Another device has saved since this one looked: nothing more is uploaded until the next start.
    bool behind_ = false;
    // The default slot's last text, to be written again where a late commit has covered it.
    std::optional<std::string> defaultSlotAgain_;
    // The default slot goes last, for its counter vouches for the others.
    bool updateDefaultSave = false;
    std::string dataToUpload;
    int timesSaved = 0;
};

inline Ref<PlayCloudDataManager> playCloudDataManager;

}  // namespace zomilo
