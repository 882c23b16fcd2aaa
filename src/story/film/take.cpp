/*
 * Collects what happens in one state of a panel: a part for each prop it moves, and the cues.
 * Camera work and flashes are ordinary motions of the rigging, so they follow the same rules of
 * timing as the props.
 */
#include "story/film/take.h"

namespace zomilo::film {
namespace {

constexpr double kOverrunSeconds = 0.5;

}  // namespace

Take Take::Continued(double seconds) const {
    Take next(rigging_, seconds);
    next.afresh_ = false;
    for (const Part& part : parts_) next.parts_.push_back(part.Continued());
    return next;
}

Motion Take::operator()(const Prop& prop) {
    const auto known = std::ranges::find(parts_, prop, &Part::prop);
    // The list keeps its parts in place, so a Motion still points at its part after others are
    // added.
    return Motion(known != parts_.end() ? *known : parts_.emplace_back(prop));
}

// The set moves against the camera: looking at {20, 0} shifts it to {-20, 0}.
Take& Take::Camera(double time, Vec2 lookAt, double zoom, double seconds, Ease ease) {
    (*this)(rigging_.pan).At(time).Move(-lookAt, seconds, ease);
    (*this)(rigging_.zoom).At(time).Scale(zoom, seconds, ease);
    return *this;
}

Take& Take::Shake(double time, double reach, double seconds) {
    (*this)(rigging_.zoom).At(time).Shake(reach, seconds);
    return *this;
}

Take& Take::Flash(double time, double seconds) {
    (*this)(rigging_.flash).At(time).Show().Fade(1).Fade(0, seconds);
    return *this;
}

Take& Take::Cue(double time, std::string_view event) {
    cues_.push_back({float(time), std::string(event)});
    return *this;
}

double Take::Remaining(double time) const { return seconds_ + kOverrunSeconds - time; }

}  // namespace zomilo::film
