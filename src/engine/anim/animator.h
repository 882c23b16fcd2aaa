#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tracks.h"
#include "engine/world/component.h"

namespace zomilo {

// A state machine whose states are clips: tables of keyframes, with events that call back into the game.
// Switching it off forgets its state and parameters; switching it on shows the first state's first pose at once.
class Animator final : public Component {
  public:
    struct Event {
        // Seconds into the clip.
        float time;
        std::function<void()> call;
    };

    struct State {
        std::string name;
        // Seconds.
        float length = 0;
        bool loop = false;
        // The state that follows at the end. Without one the last pose stays.
        std::string next;
        std::vector<Track> tracks;
        std::vector<Event> events;
    };

    // A trigger, boolean or integer with its value; a name is one parameter, whichever way it is set.
    struct Parameter {
        std::string name;
        int value;
    };

    // Each frame the first transition that fits is taken.
    struct Transition {
        // Empty for any state. Such a transition restarts its own target only on a trigger.
        std::string from;
        std::string to;
        // Must be set, and is cleared by the transition. Until then it stays set.
        std::string trigger;
        // Must all hold.
        std::vector<Parameter> when;
        // Waits for the clip's end, or for the end of a round of a loop.
        bool atEnd = false;
    };

    struct Def {
        // The first is the default.
        std::vector<State> states;
        std::vector<Transition> transitions;
        // Those that do not start at 0.
        std::vector<Parameter> parameters;
        // Runs on while the game is paused.
        bool unscaled = false;
    };

    // Without a definition it does nothing until Define: for clips whose events call a component that is made later.
    Animator() = default;
    explicit Animator(Def def) { Define(std::move(def)); }
    void Define(Def def);

    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;

    // Enters a state at its start and poses it at once.
    void Play(std::string_view state);
    // Back to the default state and the first parameters.
    void Reset();
    const std::string& StateName() const { return def_.states[state_].name; }
    float StateTime() const { return float(time_); }

    // Multiplies the passing of time.
    float speed = 1;

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

  private:
    size_t IndexOf(std::string_view state) const;
    void Enter(size_t state);
    void Rewind(size_t state);
    bool TakeTransition(bool atEnd);
    bool Advance(double seconds);
    bool FireEvents(double until);
    void Pose() const;

    Def def_;
    std::vector<Parameter> parameters_;
    size_t state_ = 0;
    double time_ = 0;
    size_t nextEvent_ = 0;
    bool finished_ = false;
    // Counts the entries into states, so that a clip can tell when one of its own events has ended it.
    uint32_t entries_ = 0;
};

// An animator of one clip, which plays whenever its object becomes active.
Animator& AddClip(Object& object, Animator::State clip);

}  // namespace zomilo
