#pragma once

#include <functional>
#include <vector>

#include "engine/world/component.h"

namespace zomilo {

// What Component::Invoke has scheduled.
class DelayedCalls {
  public:
    CallId Schedule(Component& owner, float seconds, std::function<void()> call);
    bool IsPending(CallId id) const;
    void Cancel(CallId id);
    void CancelAllOf(const Component& owner);
    // Earliest first, and in the order of scheduling when due together. What they schedule waits for the next frame.
    void RunDue();

  private:
    struct Call {
        CallId id;
        double due;
        Ref<Component> owner;
        std::function<void()> run;
    };

    // Sorted by due time.
    std::vector<Call> calls_;
    uint64_t lastId_ = 0;
};

}  // namespace zomilo
