#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "story/film/motion.h"

namespace zomilo::film {

// The props by which a panel is filmed.
struct Rigging {
    Prop zoom;
    Prop pan;
    Prop flash;
};

// The timeline of one state of a panel: what its props do, where the camera looks, and when the film's events fire.
// Times are seconds from its start.
class Take {
  public:
    struct Cued {
        float time;
        std::string event;
    };

    // Takes come from Panel::Open and Continued.
    Take(const Rigging& rigging, double seconds) : rigging_(rigging), seconds_(seconds) {}
    // One that picks up where this one ends, without a cut.
    Take Continued(double seconds) const;

    Motion operator()(const Prop& prop);

    Take& Camera(double time, Vec2 lookAt, double zoom, double seconds = 0, Ease ease = Ease::inOut);
    Take& Shake(double time, double reach, double seconds);
    // White, fading.
    Take& Flash(double time, double seconds);
    Take& Cue(double time, std::string_view event);
    Take& CueAtEnd(std::string_view event) { return Cue(seconds_, event); }

    // It plays on a little past its end, while a curtain or a fade covers it.
    double Remaining(double time) const;
    bool BeginsAfresh() const { return afresh_; }
    const std::list<Part>& Parts() const { return parts_; }
    const std::vector<Cued>& Cues() const { return cues_; }

  private:
    Rigging rigging_;
    double seconds_;
    bool afresh_ = true;
    std::list<Part> parts_;
    std::vector<Cued> cues_;
};

}  // namespace zomilo::film
