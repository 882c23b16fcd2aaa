/*
 * Checks the pure decision between a device's saves and a remote set, with no file or client
 * involved. A table pairs the inputs of StoreSaves::Decide with the flags expected back. One loop
 * runs every row, then asks the returned Decision which single profiles count, so the outcome for
 * the set and the rule for each profile are tested from the same result.
 */
#include <gtest/gtest.h>

#include "persistence/cloud_slots.h"
#include "persistence/store_saves.h"

namespace zomilo {
namespace {

// Who wins a start with the client, from the two pointer files, the two marks, the copy bit and the preference alone.
// Beside the set's outcome, each case tells how a profile of each set counts: the device's where it was played on, the
// device's where it is a copy not played on and the remote one reads, and the remote one.
TEST(TakeIn, TheRulesDecideWhoWins) {
    // The marks are chained, the second made from the first, because the rows depend on their
    // order: the side with the later mark has heard of the later delete-all.
    const int older = NextDeleteAllMark(0);
    const int newer = NextDeleteAllMark(older);
    // All start false, so a row names just the profiles that count. After an erase that is
    // {.remote = true}: nothing on the device counts, played on or not.
    struct Counts {
        bool played = false;
        bool copy = false;
        bool remote = false;
    };
    struct Case {
        const char* what;
        StoreSaves::Sets sets;
        StoreSaves::Decision decision;
        Counts counts;
    };
    // The usual outcome, whichever set wins. A copy not played on stays false even where the
    // device wins 7 to 5, since the remote file it was copied from still reads.
    const Counts asTheyAre{.played = true, .remote = true};
    // Marks come before counters: a device at 3 beats a remote at 40 when its mark is newer, and a
    // device at 9 loses to a remote at 2 that alone has a mark. With equal marks the higher
    // counter wins and 6 against 6 goes to the remote, unless savedOnDeviceInstead is 6 too. The
    // copy bit turns a win of 8 over 5 into wentBack.
    const Case cases[] = {
        {"device newer",
         {.deviceTimesSaved = 7, .remoteTimesSaved = 5, .remotePointerExists = true},
         {.deviceWins = true},
         asTheyAre},
        {"remote newer", {.deviceTimesSaved = 5, .remoteTimesSaved = 7, .remotePointerExists = true}, {}, asTheyAre},
        {"a tie keeps the remote set",
         {.deviceTimesSaved = 6, .remoteTimesSaved = 6, .remotePointerExists = true},
         {},
         asTheyAre},
        {"device pointer does not read", {.remoteTimesSaved = 1, .remotePointerExists = true}, {}, asTheyAre},
        {"remote pointer does not read",
         {.deviceTimesSaved = 1, .remotePointerExists = true},
         {.deviceWins = true},
         asTheyAre},
        {"a copy where the remote pointer is gone", {.deviceTimesSaved = 7, .pointerIsCopy = true}, {}, asTheyAre},
        {"a copy where the remote pointer does not read",
         {.deviceTimesSaved = 7, .remotePointerExists = true, .pointerIsCopy = true},
         {.deviceWins = true},
         asTheyAre},
        {"a delete-all heard of",
         {.deviceTimesSaved = 9,
          .remoteTimesSaved = 2,
          .remotePointerExists = true,
          .remoteMark = older,
          .pointerIsCopy = true},
         {.erased = true},
         {.remote = true}},
        {"a newer delete-all heard of, its storage empty",
         {.deviceTimesSaved = 9, .deviceMark = older, .remoteMark = newer},
         {.erased = true},
         {.remote = true}},
        {"put back: a copy above the remote counter",
         {.deviceTimesSaved = 8, .remoteTimesSaved = 5, .remotePointerExists = true, .pointerIsCopy = true},
         {.deviceWins = true, .wentBack = true},
         {.played = true, .copy = true, .remote = true}},
        {"put back to before a delete-all: an older mark",
         {.deviceTimesSaved = 3,
          .remoteTimesSaved = 40,
          .remotePointerExists = true,
          .deviceMark = newer,
          .remoteMark = older,
          .pointerIsCopy = true},
         {.deviceWins = true, .wentBack = true, .beforeDeleteAll = true},
         {.played = true, .copy = true}},
        {"put back to before a delete-all: no mark",
         {.deviceTimesSaved = 3, .remoteTimesSaved = 40, .remotePointerExists = true, .deviceMark = older},
         {.deviceWins = true, .wentBack = true, .beforeDeleteAll = true},
         {.played = true, .copy = true}},
        {"saved on the device instead, on a tie",
         {.deviceTimesSaved = 6, .remoteTimesSaved = 6, .remotePointerExists = true, .savedOnDeviceInstead = 6},
         {.deviceWins = true},
         asTheyAre},
        {"saved on the device instead, a copy on a tie",
         {.deviceTimesSaved = 6,
          .remoteTimesSaved = 6,
          .remotePointerExists = true,
          .pointerIsCopy = true,
          .savedOnDeviceInstead = 6},
         {.deviceWins = true},
         asTheyAre},
        {"saved on the device instead, the remote counter gone on",
         {.deviceTimesSaved = 6, .remoteTimesSaved = 7, .remotePointerExists = true, .savedOnDeviceInstead = 7},
         {},
         asTheyAre},
        {"a delete-all counts for more than a save on the device instead",
         {.deviceTimesSaved = 6,
          .remoteTimesSaved = 6,
          .remotePointerExists = true,
          .remoteMark = older,
          .savedOnDeviceInstead = 6},
         {.erased = true},
         {.remote = true}},
    };
    for (const Case& c : cases) {
        // The rows share the expectations below, so a failure needs this text to tell which row it
        // came from.
        SCOPED_TRACE(c.what);
        const StoreSaves::Decision decision = StoreSaves::Decide(c.sets);
        EXPECT_EQ(decision.deviceWins, c.decision.deviceWins);
        EXPECT_EQ(decision.erased, c.decision.erased);
        EXPECT_EQ(decision.wentBack, c.decision.wentBack);
        EXPECT_EQ(decision.beforeDeleteAll, c.decision.beforeDeleteAll);
        // The arguments are, in order: a copy not played on, the remote file exists, the remote
        // file reads.
        EXPECT_EQ(decision.DeviceCounts(false, true, true), c.counts.played);
        EXPECT_EQ(decision.DeviceCounts(true, true, true), c.counts.copy);
        EXPECT_EQ(decision.RemoteCounts(), c.counts.remote);
        // A copy counts where the remote file is there and does not read, as one played on does, and where it is gone
        // as where it reads.
        EXPECT_EQ(decision.DeviceCounts(true, true, false), c.counts.played);
        // In the "device newer" row this gives false where the call above gives true: a missing
        // remote file does not bring a copy back, an unreadable one does.
        EXPECT_EQ(decision.DeviceCounts(true, false, false), c.counts.copy);
    }
}

}  // namespace
}  // namespace zomilo
