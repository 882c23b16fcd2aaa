#pragma once

#include "core/progress.h"
#include "core/save_records.h"

// Between a profile's progress and its record.

namespace zomilo {

// The complete record of `progress` as profile `profile` at difficulty `level`.
SaveDataV2 MakeRecord(const Progress& progress, int profile, int level);

// The record of a profile that has never been played.
SaveDataV2 MakeFreshRecord(int profile);

// The progress in a record, however damaged: a member that is missing or does not decode has a fresh profile's
// value and every number is within its range, so that the game can index its tables with the result.
Progress CheckDataIntegrity(const SaveDataV2& data);

// The record that a save writes at once after `data` is loaded as profile `profile`: where it differs from `data`, the
// load has repaired something. A load also puts the unlocked minigames in the order of the list, which repairs nothing
// and is left out.
SaveDataV2 RecordAsLoaded(const SaveDataV2& data, int profile);

}  // namespace zomilo
