/*
 * Holds delayed calls in a vector sorted by due time, so that the first eligible entry tells
 * whether anything is left to run.
 */
#include "engine/world/delayed_calls.h"

#include <algorithm>

#include "engine/world/object.h"
#include "engine/world/time.h"

namespace zomilo {
namespace {

// A delay of whole frames must not slip to the next one for a rounding error.
constexpr double kTolerance = 1e-4;

}  // namespace

CallId DelayedCalls::Schedule(Component& owner, float seconds, std::function<void()> call) {
    const double due = Time::Now() + seconds;
    const CallId id{++lastId_};
    // The upper bound lies behind calls with the same due time, which keeps those in the order of
    // scheduling.
    calls_.insert(std::ranges::upper_bound(calls_, due, {}, &Call::due), {id, due, &owner, std::move(call)});
    return id;
}

bool DelayedCalls::IsPending(CallId id) const { return std::ranges::count(calls_, id, &Call::id) > 0; }

void DelayedCalls::Cancel(CallId id) {
    std::erase_if(calls_, [id](const Call& call) { return call.id == id; });
}

void DelayedCalls::CancelAllOf(const Component& owner) {
    std::erase_if(calls_, [&](const Call& call) { return call.owner == &owner; });
}

void DelayedCalls::RunDue() {
    // Calls scheduled from here on get higher ids and are passed over, so one that reschedules
    // itself without delay cannot hold the loop.
    const CallId newest{lastId_};
    for (;;) {
        const auto next = std::ranges::find_if(calls_, [newest](const Call& call) { return call.id <= newest; });
        if (next == calls_.end() || next->due > Time::Now() + kTolerance) return;
        // Taken out before it runs, because it may itself schedule or cancel and so shift the
        // entries.
        const Call call = std::move(*next);
        calls_.erase(next);
        if (call.owner && !call.owner->object().Destroyed()) call.run();
    }
}

}  // namespace zomilo
