#pragma once

#include <functional>

#include "core/save_records.h"
#include "engine/runtime.h"

namespace zomilo {

// Saves the game state as a profile and loads it again, keeps the pointer file, and hands the saves to the cloud.
// Scenes save, load and reset through GlobalControl.
//
// The prizes still owed to a profile have no place in its record. They are kept in the preferences, each count with the
// fingerprint of the file that it was saved with, and a load takes them only with that very file.
class SaveLoadManager : public Component {
  public:
    // Returns whether the save was written. Only then is it uploaded.
    bool Save(int saveFile);
    // Makes a blank profile where there is none to load. That one is not uploaded before its first real save.
    void Load(int saveFile);
    // The player's reset: writes and uploads a fresh profile. Returns whether it was written.
    bool ResetSave(int saveFile);

    // Sets the game state's profile and save counter from the pointer file. Returns whether that file read.
    bool LoadDefaultSave();
    bool ReplaceDefaultSave(int profile, int timesSaved);

    // For the profile picker when a profile is accepted, after GlobalControl::AcceptProfile:
    // makes it the profile that the player's other devices start with.
    void UpdateDefaultSaveAndroidCloud(int defaultProfile);
    void UpdateDefaultSaveiCloud(int /*defaultProfile*/) {}

    // Deletes every save file, empties the cloud's slots over the next frames and then restarts the game. The
    // preferences, which the delete screen has emptied, keep only a mark of it, until every slot has been answered
    // empty; a delete-all that is cut short goes on at the next start (delete_all.cpp).
    void DeleteAll();
    bool DeletingAll() const { return deletingAll; }
    // For the cloud's start-up, once signed in: empties the slots that a delete-all cut short has left, and only then
    // calls `then`. Where a slot has not been emptied, the cloud is given up instead. False when there is nothing left.
    bool GoOnWithDeleteAll(std::function<void()> then);

  private:
    void Awake() override;
    void Start() override;
    void Update() override;

    bool UpdateTimesSaved();
    void ParseLoadedData(const SaveDataV2& data, int saveFile);
    void UploadSaveToAndroidCloud(int saveFile);
    void DeleteFiles();
    void EmptySlots(int first, std::function<void()> then);
    int FirstSlotLeft() const;
    void AdvanceDeleteAll();
    void EndDeleteAll();

    // An upload whose file could not be read yet.
    bool uploadSaveToAndroidCloudNextFrame = false;
    int t_saveFile = 0;
    int readAttemps = 0;

    bool deletingAll = false;
    // The slot that it began with, the next cloud slot to write (its mark first), and the seconds spent waiting to get
    // to it.
    int firstSlotToEmpty_ = 0;
    int deleteAllIndex = 0;
    float deleteAllWait_ = 0.0f;
    // What follows at a start that goes on with a delete-all. Without it, the game restarts.
    std::function<void()> afterDeleteAll_;
};

inline Ref<SaveLoadManager> saveLoadManager;

}  // namespace zomilo
