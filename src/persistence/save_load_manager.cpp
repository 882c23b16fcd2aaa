#include "persistence/save_load_manager.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/global_control.h"
#include "engine/runtime.h"
#include "persistence/play_cloud_data_manager.h"
#include "persistence/preference_keys.h"
#include "persistence/profile_record.h"
#include "persistence/save_load.h"

namespace zomilo {
namespace {

// One a frame.
constexpr int kMaxReadAttempts = 1000;

PlayCloudDataManager& Cloud() { return *playCloudDataManager; }

int ValidProfile(int number) { return IsProfile(number) ? number : kFirstProfile; }

// ---- The prizes still owed

// A jackpot pays at most this many.
constexpr int kMostOwedPrizes = 9;

// Tells one version of a profile's file from another, in either stored form: FNV-1a of its XML.
int Fingerprint(const SaveDataV2& data) {
    uint32_t hash = 2166136261u;
    for (const char byte : ToXml(ToDocument(data))) hash = (hash ^ uint8_t(byte)) * 16777619u;
    return std::bit_cast<int>(hash);
}

struct OwedPrizes {
    int count = 0;
    int fingerprint = 0;
};

// Where a profile's file lies. A store build has a set in remote storage and one on the device.
enum class Place { device, remote };

Place Here() { return saveLoad->SavesRemotely() ? Place::remote : Place::device; }

std::string KeyOf(const char* name, Place place, int saveFile) {
    return fmt::format("{}{}{}", name, place == Place::remote ? "Remote" : "", saveFile);
}

void KeepOwedPrizes(const pref::OwedPrizesKeys& keys, int saveFile, OwedPrizes owed) {
    Preferences& preferences = Preferences::Get();
    preferences.SetInt(KeyOf(keys.count, Here(), saveFile), owed.count);
    preferences.SetInt(KeyOf(keys.fingerprint, Here(), saveFile), owed.fingerprint);
}

// None for a version of the file that they were not kept with: one that the cloud, the store or a reset put there.
// Where both pairs hold the same file, the one being written is the newer. A file that the store build carried from the
// device to remote storage finds its pair where it was saved.
int OwedPrizesTo(int saveFile, const SaveDataV2& data) {
    const Preferences& preferences = Preferences::Get();
    const int fingerprint = Fingerprint(data);
    const Place here = Here();
    for (const Place place : {here, here == Place::remote ? Place::device : Place::remote}) {
        for (const pref::OwedPrizesKeys& keys : {pref::kOwedPrizesWriting, pref::kOwedPrizes}) {
            const std::string fingerprintKey = KeyOf(keys.fingerprint, place, saveFile);
            if (preferences.HasKey(fingerprintKey) && preferences.GetInt(fingerprintKey) == fingerprint) {
                return std::clamp(preferences.GetInt(KeyOf(keys.count, place, saveFile)), 0, kMostOwedPrizes);
            }
        }
    }
    return 0;
}

}  // namespace

void SaveLoadManager::Awake() {
    if (!saveLoadManager) saveLoadManager = this;
}

void SaveLoadManager::Update() {
    if (uploadSaveToAndroidCloudNextFrame) UploadSaveToAndroidCloud(t_saveFile);
    if (deletingAll) AdvanceDeleteAll();
}

bool SaveLoadManager::Save(int saveFile) {
    // The game restarts without the files that the player's delete-all has just deleted. A start that goes on with one
    // has the files of its own play.
    if (deletingAll && !afterDeleteAll_) return false;
    const bool counted = UpdateTimesSaved();
    const SaveDataV2 data = MakeRecord(globalControl->SavedProgress(), globalControl->GetProfile(),
                                       globalControl->gameLevel.GetActualLevel());
    // Kept before the file is written, so that whichever file a crash leaves finds its own count.
    const OwedPrizes owed{globalControl->remainingPrizes, Fingerprint(data)};
    KeepOwedPrizes(pref::kOwedPrizesWriting, saveFile, owed);
    PlayCloudDataManager::NoteSaving(saveFile);
    Preferences::Get().SaveChanges();
    if (!saveLoad->WriteData(data, saveFile)) return false;
    KeepOwedPrizes(pref::kOwedPrizes, saveFile, owed);
    if (!counted) return false;
    UploadSaveToAndroidCloud(saveFile);
    return true;
}

bool SaveLoadManager::UpdateTimesSaved() {
    globalControl->timesSaved = NextTimesSaved(globalControl->timesSaved);
    return ReplaceDefaultSave(globalControl->GetProfile(), globalControl->timesSaved);
}

void SaveLoadManager::Load(int saveFile) {
    std::optional<SaveDataV2> data = saveLoad->Load(saveFile);
    if (!data) {
        Log("Data is NULL, reset save");
        data = MakeFreshRecord(saveFile);
        // The blank is no save for the cloud to lack, and must not replace what another device has played there.
        PlayCloudDataManager::ForgetNotInCloud(saveFile);
        Preferences::Get().SaveChanges();
        saveLoad->WriteData(*data, saveFile);
    }
    ParseLoadedData(*data, saveFile);
    globalControl->remainingPrizes = OwedPrizesTo(saveFile, *data);
    ReplaceDefaultSave(saveFile, globalControl->timesSaved);
}

void SaveLoadManager::ParseLoadedData(const SaveDataV2& data, int saveFile) {
    static_cast<Progress&>(*globalControl) = CheckDataIntegrity(data);
    globalControl->SetProfile(saveFile);
    globalControl->gameLevel.SetLevel(data.gameLevel);
}

bool SaveLoadManager::ResetSave(int saveFile) {
    globalControl->ResetUnlocks();
    PlayCloudDataManager::NoteSaving(saveFile);
    Preferences::Get().SaveChanges();
    if (!saveLoad->WriteData(MakeFreshRecord(saveFile), saveFile)) return false;
    UploadSaveToAndroidCloud(saveFile);
    return true;
}

bool SaveLoadManager::LoadDefaultSave() {
    std::string& log = Cloud().log;
    log += "LoadDefaultSave-";
    DefaultSave pointer;
    const std::optional<DefaultSave> data = saveLoad->LoadDefaultSave();
    if (data) {
        pointer = *data;
        log += "default data not null-";
        log += IsProfile(pointer.defaultSave) ? fmt::format("data.defaultSave == {}", pointer.defaultSave)
                                              : "data.defaultSave changed to 1";
    } else {
        log += "default data null-";
        pointer.defaultSave = Preferences::Get().GetInt(pref::kLegacyProfile);
        // The cloud manager asks before the start-up load does, so the pointer file takes the preference's place.
        if (pointer.defaultSave != 0 && ReplaceDefaultSave(ValidProfile(pointer.defaultSave), 0)) {
            Preferences::Get().DeleteKey(pref::kLegacyProfile);
        }
    }
    globalControl->SetProfile(ValidProfile(pointer.defaultSave));
    globalControl->timesSaved = std::clamp(pointer.timesSaved, 0, kMaxTimesSaved);
    return data.has_value();
}

bool SaveLoadManager::ReplaceDefaultSave(int profile, int timesSaved) {
    return saveLoad->WriteDefaultSave({.defaultSave = profile, .timesSaved = timesSaved});
}

void SaveLoadManager::UploadSaveToAndroidCloud(int saveFile) {
    Log("UploadToAndroidCloud {}", saveFile);
    std::optional<std::string> text = saveLoad->ReadSave(saveFile);
    uploadSaveToAndroidCloudNextFrame = !text && readAttemps < kMaxReadAttempts;
    readAttemps = uploadSaveToAndroidCloudNextFrame ? readAttemps + 1 : 0;
    t_saveFile = saveFile;
    if (text) Cloud().ManageLocalSave(saveFile, std::move(*text), globalControl->timesSaved);
}

void SaveLoadManager::UpdateDefaultSaveAndroidCloud(int defaultProfile) {
    std::optional<std::string> text = saveLoad->ReadSave(defaultProfile);
    if (!text || SaveLoad::IsBlank(*text, defaultProfile)) return;
    Cloud().UpdateDefaultSave(std::move(*text), globalControl->timesSaved);
}

}  // namespace zomilo
