/*
 * Plays one state of a small state machine at a time. Each Animate takes a transition if one
 * applies, moves the time on, poses the tracks and fires the events that are due; at the end of a
 * clip it takes a transition, loops, plays the next state or finishes. Calls made on the way may
 * themselves change the state. Rewind therefore counts each entry in entries_, and the callers
 * compare that count to notice.
 */
#include "engine/anim/animator.h"

#include "engine/world/object.h"
#include "engine/world/time.h"

namespace zomilo {
namespace {

// Seconds. A key at a whole number of frames must not slip to the next frame for a rounding error.
constexpr double kTolerance = 1e-4;

}  // namespace

void Animator::Define(Def def) {
    def_ = std::move(def);
    // A misspelt name shows when the scene is built, not when the state is first reached.
    for (State& state : def_.states) {
        // FireEvents walks the events with one index and needs them in order of time. The stable
        // sort keeps events of equal time in the order of their definition.
        std::ranges::stable_sort(state.events, {}, &Event::time);
        // Called just for the error that IndexOf logs; the result is not needed.
        if (!state.next.empty()) IndexOf(state.next);
        if (!state.events.empty() && state.events.back().time > state.length + kTolerance) {
            LogError("{}: an event lies beyond the end of the state \"{}\".", object().name, state.name);
        }
    }
    for (const Transition& transition : def_.transitions) {
        if (!transition.from.empty()) IndexOf(transition.from);
        IndexOf(transition.to);
    }
    Reset();
}

// An unknown name falls back to the first state after logging. When there are no states the 0 is
// no valid index, so Pose and Animate check for that themselves.
size_t Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(def_.states, state, &State::name);
    if (found != def_.states.end()) return size_t(found - def_.states.begin());
    LogError("{}: the animator has no state \"{}\".", object().name, state);
    return 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    const auto known = std::ranges::find(parameters_, name, &Parameter::name);
    if (known != parameters_.end()) {
        known->value = value;
    } else {
        parameters_.push_back({std::string(name), value});
    }
}

// An unknown parameter reads as 0, so a condition that wants 0 holds before the parameter is first
// set.
int Animator::GetInteger(std::string_view name) const {
    const auto known = std::ranges::find(parameters_, name, &Parameter::name);
    return known != parameters_.end() ? known->value : 0;
}

void Animator::Play(std::string_view state) { Enter(IndexOf(state)); }

void Animator::Reset() {
    parameters_ = def_.parameters;
    Enter(0);
}

void Animator::OnEnable() { Pose(); }

void Animator::OnDisable() { Reset(); }

// Does not pose, so that a looping clip can be posed once at its new time without showing its
// start in between. Entering the same state again counts as an entry too.
void Animator::Rewind(size_t state) {
    state_ = state;
    time_ = 0;
    nextEvent_ = 0;
    finished_ = false;
    ++entries_;
}

void Animator::Enter(size_t state) {
    Rewind(state);
    Pose();
}

void Animator::Pose() const {
    if (!Running() || def_.states.empty()) return;
    const State& state = def_.states[state_];
    // The nudge of 0.00001 carries a time such as 0.499999 over a key at 0.5. Exactly 0 stays 0.
    const float time = time_ == 0 ? 0 : float(time_ + kTolerance / 10);
    for (const Track& track : state.tracks) track(std::min(time, state.length));
}

bool Animator::TakeTransition(bool atEnd) {
    const std::string& current = StateName();
    const auto holds = [this](const Parameter& wanted) { return GetInteger(wanted.name) == wanted.value; };
    // The first transition that fits wins, so their order is their priority. One from any state
    // without a trigger skips its own target, or it would restart that state at every frame; a
    // triggered one may restart it. A trigger is used up only when its transition is taken.
    for (const Transition& transition : def_.transitions) {
        const bool triggered = !transition.trigger.empty();
        const bool applies =
            transition.from.empty() ? triggered || transition.to != current : transition.from == current;
        if (!applies || (transition.atEnd && !atEnd) || (triggered && !GetBool(transition.trigger))) continue;
        if (!std::ranges::all_of(transition.when, holds)) continue;
        if (triggered) ResetTrigger(transition.trigger);
        Enter(IndexOf(transition.to));
        return true;
    }
    return false;
}

// False when an event has taken the animator elsewhere.
bool Animator::FireEvents(double until) {
    const std::vector<Event>& events = def_.states[state_].events;
    const uint32_t entry = entries_;
    while (entry == entries_ && nextEvent_ < events.size() && events[nextEvent_].time <= until + kTolerance) {
        // The index moves on before the call. If the call enters another state, that state's index
        // of 0 must not be changed afterwards.
        events[nextEvent_++].call();
    }
    return entry == entries_;
}

// True when the clip has played to its end.
bool Animator::Advance(double seconds) {
    const double length = def_.states[state_].length;
    const uint32_t entry = entries_;
    time_ += seconds;
    Pose();
    // If a track or an event has entered another state, time_ no longer belongs to this clip and
    // the end must not be reported.
    return entry == entries_ && FireEvents(time_) && time_ + kTolerance >= length;
}

void Animator::Animate() {
    const float seconds = (def_.unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed;
    if (seconds <= 0 || def_.states.empty()) return;

    TakeTransition(finished_);
    // A finished state no longer advances but still waits for a transition. At the end of a clip,
    // transitions come before the loop and the next state.
    if (finished_ || !Advance(seconds) || TakeTransition(true)) return;

    const State& state = def_.states[state_];
    if (state.loop && state.length > 0) {
        // With a length of 0.5 and a time of 1.2, the clip goes on at 0.2; the events of the round
        // skipped whole do not fire. The max covers an end reached within the tolerance, just
        // short of the length.
        const double beyond = std::fmod(std::max(time_ - state.length, 0.0), state.length);
        Rewind(state_);
        Advance(beyond);
    } else if (!state.next.empty()) {
        // The next state starts at 0, without the time left over. Its events at 0 fire when it
        // first advances.
        Play(state.next);
    } else {
        finished_ = true;
    }
}

Animator& AddClip(Object& object, Animator::State clip) { return object.Add<Animator>({.states = {std::move(clip)}}); }

}  // namespace zomilo
