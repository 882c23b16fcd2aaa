#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "story/film/panel.h"

namespace zomilo::film {

// Shows in the gutter while one picture slides after another.
inline constexpr Color kPaper = Color::Hex(0xfff8ea);

// What every film's controller shares. A film's scene adds the panels, whose takes run the film by cueing named events;
// its controller binds each name to a step, and ends the film.
class Film : public Component {
  public:
    Panel& AddPanel(std::string_view name, Panel::Kind kind = Panel::Kind::picture);

    // The end step has run.
    bool ended = false;

    void Start() final;

  protected:
    // A state of a panel. It names the controller's field, which the scene fills in later.
    struct PanelState {
        Panel* const& panel;
        std::string_view state;
    };
    struct PictureCue {
        std::string_view event;
        std::vector<PanelState> states;
    };
    struct SoundCue {
        std::string_view event;
        Sound clip;
        Range volume = 1;
        Range pitch = 1;
        float pan = 0;
    };

    Film();

    void Bind(std::string_view event, std::function<void()> step);
    // Each event sets triggers, or plays states at once.
    void BindTriggers(std::initializer_list<PictureCue> cues);
    void BindStates(std::initializer_list<PictureCue> cues);
    void BindSounds(std::initializer_list<SoundCue> cues);
    // Runs the step of an event.
    void Fire(std::string_view event) const;

    Panel& AddPanel(Object& parent, std::string_view name, Panel::Kind kind, int firstOrder);
    virtual void PlaySound(const SoundCue& cue);
    // Only the first call does anything.
    void End();

  private:
    // In the first frame, with every panel active.
    virtual void Begin() = 0;
    virtual void EndStep() = 0;

    std::function<void()> Relay(std::string_view event) const;

    std::map<std::string, std::function<void()>, std::less<>> steps_;
    std::vector<Object*> panels_;
};

}  // namespace zomilo::film
