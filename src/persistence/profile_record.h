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

}  // namespace zomilo
