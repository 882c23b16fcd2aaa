// Delete-all: the preferences and the device's files, then the cloud's mark of it, by which the other devices hear of
// it at their next start and set aside what they hold of before, and last the cloud's slots one by one. The mark goes
// first, so that a device that starts while the slots are being emptied hears of it. A delete-all that is cut short
// goes on at the next start, before anything else is read from the cloud or written to it, until the mark and every
// slot have been answered. Until then the preferences say what is left: the slots that it has not reached still hold
// the profiles, and a counter in the default slot would vouch for them.

#include <optional>
#include <string>
#include <utility>

#include "engine/runtime.h"
#include "persistence/cloud_slots.h"
#include "persistence/play_cloud_data_manager.h"
#include "persistence/preference_keys.h"
#include "persistence/save_load.h"
#include "persistence/save_load_manager.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

// What a delete-all that has not ended has left to do: the device's files, or the slots from a first one on, which is
// added to kSlotsLeft, the mark being written first again. The mark counts as the slot after the last.
enum Left { kNothingLeft = 0, kFilesLeft = 1, kSlotsLeft = 2 };

// The next write of a delete-all that has not yet written its mark.
constexpr int kWriteMark = -1;

PlayCloudDataManager& Cloud() { return *playCloudDataManager; }

int Mark() { return Preferences::Get().GetInt(pref::kDeleteAllMark); }

// What the slot holds once this delete-all has reached it. A delete-all from before the marks writes none.
std::optional<std::string> TextOnceDeleted(int slot) {
    if (slot != kDeleteAllSlot) return "";
    if (Mark() == 0) return std::nullopt;
    return fmt::format("{}", Mark());
}

int LeftToDelete() { return Preferences::Get().GetInt(pref::kUnfinishedDeleteAll); }

// At once, and not at the end of the frame: the game may be killed before then.
void NoteLeftToDelete(int left) {
    Preferences& preferences = Preferences::Get();
    if (left == kNothingLeft) {
        preferences.DeleteKey(pref::kUnfinishedDeleteAll);
    } else {
        preferences.SetInt(pref::kUnfinishedDeleteAll, left);
    }
    preferences.SaveChanges();
}

}  // namespace

// Before anything is loaded, and only while the mark says that the files may still be there: what is played after
// them is kept.
void SaveLoadManager::Start() {
    if (LeftToDelete() == kFilesLeft) DeleteFiles();
}

// The mark goes to the disk in one write with the preferences that the delete screen has emptied, before any file is
// deleted: a kill leaves either the preferences as they were, or the emptied ones with the mark.
void SaveLoadManager::DeleteAll() {
    uploadSaveToAndroidCloudNextFrame = false;
    Cloud().ClearQueue();
    Preferences::Get().SetInt(pref::kDeleteAllMark, NextDeleteAllMark(Cloud().DeleteAllMarkSeen()));
    NoteLeftToDelete(kFilesLeft);
    DeleteFiles();
    EmptySlots(kDefaultSlot, {});
}

void SaveLoadManager::DeleteFiles() {
    saveLoad->DeleteAll();
    NoteLeftToDelete(kSlotsLeft);
}

// A start goes on from the first slot that the one before did not see emptied, so that even a cloud too slow for one
// start is emptied in the end.
bool SaveLoadManager::GoOnWithDeleteAll(std::function<void()> then) {
    const int left = LeftToDelete();
    if (left == kNothingLeft) return false;
    Log("The delete-all that was cut short goes on");
    const int first = left - kSlotsLeft;
    EmptySlots(kDefaultSlot <= first && first <= kDeleteAllSlot ? first : kDefaultSlot, std::move(then));
    return true;
}

void SaveLoadManager::EmptySlots(int first, std::function<void()> then) {
    deletingAll = true;
    firstSlotToEmpty_ = first;
    deleteAllIndex = kWriteMark;
    deleteAllWait_ = 0.0f;
    afterDeleteAll_ = std::move(then);
}

// The first slot from where this delete began that has not been answered empty, or that slot itself while the mark has
// not been answered; past the last one when there is none.
int SaveLoadManager::FirstSlotLeft() const {
    const std::optional<std::string> mark = TextOnceDeleted(kDeleteAllSlot);
    if (mark && !Cloud().Holds(kDeleteAllSlot, *mark)) return firstSlotToEmpty_;
    int slot = firstSlotToEmpty_;
    while (slot < kDeleteAllSlot && Cloud().Holds(slot, "")) ++slot;
    return slot < kDeleteAllSlot ? slot : kDeleteAllSlot + 1;
}

void SaveLoadManager::AdvanceDeleteAll() {
    if (Cloud().abortCloud) return EndDeleteAll();
    if (Cloud().isProcessing) {
        deleteAllWait_ += Time::UnscaledDelta();
        if (deleteAllWait_ > PlayCloudDataManager::kWaitLimit) Cloud().ManageAbortAuthentication();
        return;
    }
    // Between two writes: what is left is noted as each slot is answered, and again should a late commit cover one.
    const int left = FirstSlotLeft();
    NoteLeftToDelete(left <= kDeleteAllSlot ? kSlotsLeft + left : kNothingLeft);
    if (Cloud().HasQueued()) {
        // A write that had been given up has landed late, over a slot that this one has emptied.
    } else if (deleteAllIndex < kDeleteAllSlot) {
        deleteAllWait_ = 0.0f;
        const int slot = deleteAllIndex == kWriteMark ? kDeleteAllSlot : deleteAllIndex;
        deleteAllIndex = deleteAllIndex == kWriteMark ? firstSlotToEmpty_ : deleteAllIndex + 1;
        if (const std::optional<std::string> text = TextOnceDeleted(slot)) Cloud().Save(slot, *text);
    } else {
        EndDeleteAll();
    }
}

// Where a slot was not emptied, the mark stays for the next start, and the cloud is not read meanwhile: the default
// slot or the merge would bring back what the slots still hold.
void SaveLoadManager::EndDeleteAll() {
    deletingAll = false;
    const bool emptied = !Cloud().abortCloud && FirstSlotLeft() > kDeleteAllSlot;
    std::function<void()> then = std::exchange(afterDeleteAll_, {});
    if (!then) return sceneChangeController->RestartGame();
    if (emptied) return then();
    if (!Cloud().abortCloud) Cloud().ManageAbortAuthentication();
}

}  // namespace zomilo
