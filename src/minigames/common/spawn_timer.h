#pragma once

#include "engine/runtime.h"

namespace zomilo {

// Tells a spawner when a batch is due. Call one of the forms every frame, with whether spawning is allowed; it
// returns true, and starts over, when the batch is to be made.
struct SpawnTimer {
    // Seconds between batches, and since the last.
    float frequency = 0;
    float timer = 0;

    // Tests, then counts. It counts on while spawning is blocked, so a batch that was held back comes at once.
    bool Running(bool allowed = true) {
        const bool due = TakeIfDue(allowed);
        timer += Time::Delta();
        return due;
    }
    // The same, but the frame of a batch is not counted, so batches come one frame further apart.
    bool Resting(bool allowed = true) {
        const bool due = TakeIfDue(allowed);
        if (!due) timer += Time::Delta();
        return due;
    }
    // Counts, then tests. It too counts on while spawning is blocked.
    bool Counting(bool allowed = true) {
        timer += Time::Delta();
        return TakeIfDue(allowed);
    }
    // Counts, then tests, and stands still while spawning is blocked.
    bool Stopped(bool allowed) { return allowed && Counting(); }

    // The next batch comes as soon as it is allowed.
    void MakeDue() { timer = frequency; }

  private:
    bool TakeIfDue(bool allowed) {
        if (!allowed || timer < frequency) return false;
        timer = 0;
        return true;
    }
};

}  // namespace zomilo
