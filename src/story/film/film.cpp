/*
 * Runs a film as a table of named events, each bound to a step that the takes on its panels cue. A
 * panel fetches an event's step when a take is added to it, not when the event fires, so the event
 * must be bound by then. Start wakes the panels and hands over to Begin; the film finishes through
 * the event "End" or a direct call of End.
 */
#include "story/film/film.h"

#include "shell/global_audio.h"
#include "shell/pause_controller.h"

namespace zomilo::film {

Film::Film() {
    Bind("End", [this] { End(); });
}

Panel& Film::AddPanel(std::string_view name, Panel::Kind kind) {
    // The first panel draws from order 1000 and the second from 2000, so later panels lie in
    // front.
    return AddPanel(object(), name, kind, int(panels_.size() + 1) * Panel::kOrders);
}

Panel& Film::AddPanel(Object& parent, std::string_view name, Panel::Kind kind, int firstOrder) {
    Object& panel = *panels_.emplace_back(&parent.Spawn({.name = std::string(name), .active = false}));
    return panel.Add<Panel>(kind, firstOrder, [this](std::string_view event) { return Relay(event); });
}

void Film::Start() {
    for (Object* panel : panels_) panel->SetActive(true);
    pauseController->inCinematic = true;
    Begin();
}

// Binding a name again replaces its step, but takes added earlier keep the copy they fetched.
void Film::Bind(std::string_view event, std::function<void()> step) { steps_[std::string(event)] = std::move(step); }

void Film::BindTriggers(std::initializer_list<PictureCue> cues) {
    for (const PictureCue& cue : cues) {
        Bind(cue.event, [states = cue.states] {
            for (const auto& [panel, state] : states) panel->Trigger(state);
        });
    }
}

void Film::BindStates(std::initializer_list<PictureCue> cues) {
    for (const PictureCue& cue : cues) {
        // The states hold references to the controller's panel fields, read only on firing.
        Bind(cue.event, [states = cue.states] {
            for (const auto& [panel, state] : states) panel->Play(state);
        });
    }
}

void Film::BindSounds(std::initializer_list<SoundCue> cues) {
    for (const SoundCue& cue : cues) Bind(cue.event, [this, cue] { PlaySound(cue); });
}

void Film::Fire(std::string_view event) const { Relay(event)(); }

std::function<void()> Film::Relay(std::string_view event) const {
    const auto bound = steps_.find(event);
    if (bound == steps_.end()) {
        LogError("{}: nothing is bound to the event \"{}\".", object().name, event);
        return [] {};
    }
    // Time runs on while the pause menu leaves the scene. Music or an end step cued then would follow into the menu.
    return [step = bound->second] {
        if (!pauseController->exiting) step();
    };
}

void Film::PlaySound(const SoundCue& cue) {
    const float volume = Random(cue.volume);
    globalAudio->Play(cue.clip, volume, Random(cue.pitch), cue.pan);
}

void Film::End() {
    // Marked before the step runs, so an EndStep that calls End again does not repeat it.
    if (!std::exchange(ended, true)) EndStep();
}

}  // namespace zomilo::film
