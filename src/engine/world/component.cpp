/*
 * Derives whether a component runs from its waking, its own switch and its object's activity, and
 * reports each change through OnEnable or OnDisable; delayed calls are handed to the World.
 */
#include "engine/world/component.h"

#include "engine/world/world.h"

namespace zomilo {

Component::Component() : object_(&Object::TakeAdopter()), serial_(World::Get().NextSerial()) {}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Wake() {
    if (awake_) return;
    awake_ = true;
    World::Get().Register(*this);
    Awake();
    Refresh();
}

void Component::Refresh() {
    const bool shouldRun = awake_ && enabled_ && object_->Active();
    if (shouldRun == running_) return;
    // Set before the callbacks, so that a Refresh from within one compares with the new state and
    // does not repeat the call.
    running_ = shouldRun;
    ready_ = false;
    if (running_) {
        World::Get().QueueStart(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

CallId Component::Invoke(float seconds, std::function<void()> call) {
    return World::Get().delayedCalls.Schedule(*this, seconds, std::move(call));
}

bool Component::IsInvoking(CallId call) const { return World::Get().delayedCalls.IsPending(call); }

void Component::CancelInvoke(CallId call) { World::Get().delayedCalls.Cancel(call); }

void Component::CancelInvokes() { World::Get().delayedCalls.CancelAllOf(*this); }

}  // namespace zomilo
