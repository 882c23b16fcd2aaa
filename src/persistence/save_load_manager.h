#pragma once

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

    // Deletes every save file, empties the cloud's slots over the next frames and then restarts the game.
    void DeleteAll();
    bool DeletingAll() const { return deletingAll; }

  private:
    void Awake() override;
    void Update() override;

    bool UpdateTimesSaved();
    void ParseLoadedData(const SaveDataV2& data, int saveFile);
    void UploadSaveToAndroidCloud(int saveFile);
    void AdvanceDeleteAll();

    // An upload whose file could not be read yet.
    bool uploadSaveToAndroidCloudNextFrame = false;
    int t_saveFile = 0;
    int readAttemps = 0;

    bool deletingAll = false;
    // The next cloud slot to empty, and the seconds spent waiting to get to it.
    int deleteAllIndex = 0;
    float deleteAllWait_ = 0.0f;
};

inline Ref<SaveLoadManager> saveLoadManager;

}  // namespace zomilo
