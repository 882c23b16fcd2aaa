#include <gtest/gtest.h>

#include "persistence/cloud_slots.h"
#include "persistence/store_saves.h"

namespace zomilo {
namespace {

// Who wins a start with the client, from the two pointer files, the two marks, the copy bit and the preference alone.
// Beside the set's outcome, each case tells how a profile of each set counts: the device's where it was played on,
// the device's where it is a copy not played on and the remote one reads, and the remote one.
TEST(TakeIn, TheRulesDecideWhoWins) {
    const int older = NextDeleteAllMark(0);
    const int newer = NextDeleteAllMark(older);
    using Sets = StoreSaves::Sets;
    struct Case {
        const char* what;
        Sets sets;
        bool deviceWins, erased, wentBack, beforeDeleteAll;
        bool playedCounts, copyCounts, remoteCounts;
    };
    const Case cases[] = {
        {"device newer",
         {.deviceTimesSaved = 7, .remoteTimesSaved = 5, .remotePointerExists = true},
         true,
         false,
         false,
         false,
         true,
         false,
         true},
        {"remote newer",
         {.deviceTimesSaved = 5, .remoteTimesSaved = 7, .remotePointerExists = true},
         false,
         false,
         false,
         false,
         true,
         false,
         true},
        {"a tie keeps the remote set",
         {.deviceTimesSaved = 6, .remoteTimesSaved = 6, .remotePointerExists = true},
         false,
         false,
         false,
         false,
         true,
         false,
         true},
        {"device pointer does not read",
         {.remoteTimesSaved = 1, .remotePointerExists = true},
         false,
         false,
         false,
         false,
         true,
         false,
         true},
        {"remote pointer does not read",
         {.deviceTimesSaved = 1, .remotePointerExists = true},
         true,
         false,
         false,
         false,
         true,
         false,
         true},
        {"a copy of a higher counter than none",
         {.deviceTimesSaved = 7, .pointerIsCopy = true},
         false,
         false,
         false,
         false,
         true,
         false,
         true},
        {"a copy where the remote pointer does not read",
         {.deviceTimesSaved = 7, .remotePointerExists = true, .pointerIsCopy = true},
         true,
         false,
         false,
         false,
         true,
         false,
         true},
        {"a delete-all heard of",
         {.deviceTimesSaved = 9, .remoteTimesSaved = 2, .remotePointerExists = true, .remoteMark = older},
         false,
         true,
         false,
         false,
         false,
         false,
         true},
        {"a newer delete-all heard of, its storage empty",
         {.deviceTimesSaved = 9, .deviceMark = older, .remoteMark = newer, .pointerIsCopy = true},
         false,
         true,
         false,
         false,
         false,
         false,
         true},
        {"put back: a copy above the remote counter",
         {.deviceTimesSaved = 8, .remoteTimesSaved = 5, .remotePointerExists = true, .pointerIsCopy = true},
         true,
         false,
         true,
         false,
         true,
         true,
         true},
        {"put back to before a delete-all: an older mark",
         {.deviceTimesSaved = 3,
          .remoteTimesSaved = 40,
          .remotePointerExists = true,
          .deviceMark = newer,
          .remoteMark = older,
          .pointerIsCopy = true},
         true,
         false,
         true,
         true,
         true,
         true,
         false},
        {"put back to before a delete-all: no mark",
         {.deviceTimesSaved = 3, .remoteTimesSaved = 40, .remotePointerExists = true, .deviceMark = older},
         true,
         false,
         true,
         true,
         true,
         true,
         false},
        {"saved on the device instead, on a tie",
         {.deviceTimesSaved = 6, .remoteTimesSaved = 6, .remotePointerExists = true, .savedOnDeviceInstead = 6},
         true,
         false,
         false,
         false,
         true,
         false,
         true},
        {"saved on the device instead, a copy on a tie",
         {.deviceTimesSaved = 6,
          .remoteTimesSaved = 6,
          .remotePointerExists = true,
          .pointerIsCopy = true,
          .savedOnDeviceInstead = 6},
         true,
         false,
         false,
         false,
         true,
         false,
         true},
        {"saved on the device instead, the remote counter gone on",
         {.deviceTimesSaved = 6, .remoteTimesSaved = 7, .remotePointerExists = true, .savedOnDeviceInstead = 7},
         false,
         false,
         false,
         false,
         true,
         false,
         true},
        {"a delete-all counts for more than a save on the device instead",
         {.deviceTimesSaved = 6,
          .remoteTimesSaved = 6,
          .remotePointerExists = true,
          .remoteMark = older,
          .savedOnDeviceInstead = 6},
         false,
         true,
         false,
         false,
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StoreSaves::Decision decision = StoreSaves::Decide(c.sets);
        EXPECT_EQ(decision.deviceWins, c.deviceWins);
        EXPECT_EQ(decision.erased, c.erased);
        EXPECT_EQ(decision.wentBack, c.wentBack);
        EXPECT_EQ(decision.beforeDeleteAll, c.beforeDeleteAll);
        EXPECT_EQ(decision.DeviceCounts(false, true, true), c.playedCounts);
        EXPECT_EQ(decision.DeviceCounts(true, true, true), c.copyCounts);
        EXPECT_EQ(decision.RemoteCounts(), c.remoteCounts);
        // A copy counts where the remote file is there and does not read, as one played on does, and not where it is
        // gone.
        EXPECT_EQ(decision.DeviceCounts(true, true, false), c.playedCounts);
        EXPECT_EQ(decision.DeviceCounts(true, false, false), c.copyCounts);
    }
}

}  // namespace
}  // namespace zomilo
