/*
 * Queues what the devices report between frames and applies it in BeginFrame, so that controls,
 * mouse and touches hold still until the next call. Axes are computed from the control values, so
 * ReadControls has to run before ReadAxes. Events that would hide a short press or touch stay
 * queued for a later frame.
 */
#include "engine/system/input.h"

#include <bitset>
#include <utility>

#include "engine/world/time.h"

namespace zomilo {
namespace {

// Full deflections a second.
constexpr float kSmoothingSpeed = 30;

}  // namespace

void Input::BindAxis(std::string name, std::vector<Control> controls) {
    // Binding a name again replaces its controls and puts both of its values back to 0.
    axes_[std::move(name)] = {std::move(controls)};
}

float Input::AxisRaw(std::string_view name) const {
    const auto axis = axes_.find(name);
    return axis != axes_.end() ? axis->second.raw : 0;
}

float Input::Axis(std::string_view name) const {
    const auto axis = axes_.find(name);
    return axis != axes_.end() ? axis->second.smoothed : 0;
}

void Input::Set(Control control, float value) { changes_.emplace_back(control, value); }

void Input::PutFinger(int64_t finger, Vec2 position) { fingerEvents_.push_back({finger, position, true}); }

void Input::LiftFinger(int64_t finger, Vec2 position) { fingerEvents_.push_back({finger, position, false}); }

void Input::BeginFrame() {
    mouse_ = nextMouse_;
    ReadControls();
    ReadAxes();
    ReadFingers();
}

void Input::ReadControls() {
    before_ = values_;
    std::bitset<size_t(Control::count)> postponed;
    // The queue is emptied before the loop, so postponed changes can be added to it while the old
    // ones are read.
    for (const auto& [control, value] : std::exchange(changes_, {})) {
        const auto index = size_t(control);
        // A change that would undo a press or a release which no frame has seen yet waits for the next frame.
        const bool flipped = (values_[index] != 0) != (before_[index] != 0);
        // With a key at 0 and both 1 and 0 queued, the 1 is stored and the 0 waits: this frame
        // sees Pressed, the next Released.
        if (flipped && (value != 0) != (values_[index] != 0)) postponed.set(index);
        // Once one change waits, the later ones of that control wait too, which keeps their order.
        if (postponed[index]) {
            changes_.emplace_back(control, value);
        } else {
            values_[index] = value;
        }
    }
}

void Input::ReadAxes() {
    for (auto& [name, axis] : axes_) {
        axis.raw = 0;
        for (const Control control : axis.controls) {
            // At equal deflections in opposite directions the control bound first wins.
            if (std::abs(Value(control)) > std::abs(axis.raw)) axis.raw = Value(control);
        }
        axis.smoothed = MoveTowards(axis.smoothed, axis.raw, kSmoothingSpeed * Time::kStep);
    }
}

void Input::ReadFingers() {
    using enum Touch::Phase;
    // An ended touch stays listed for one frame and is dropped here at the start of the next.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == ended; });
    for (Touch& touch : touches_) touch.phase = stationary;

    // The return below leaves its event and all those behind it queued, other fingers' too, so
    // events are never reordered.
    for (; !fingerEvents_.empty(); fingerEvents_.pop_front()) {
        const auto& [finger, position, down] = fingerEvents_.front();
        const auto known = fingerIds_.find(finger);
        if (known == fingerIds_.end()) {
            if (!down) continue;
            // A touch that ended in this frame still holds its number: if 0 was just lifted, a new
            // finger gets 1.
            int id = 0;
            while (std::ranges::count(touches_, id, &Touch::fingerId) > 0) ++id;
            fingerIds_[finger] = id;
            touches_.push_back({id, began, position});
            continue;
        }
        // The search cannot fail, since a finger leaves fingerIds_ as its touch ends, a frame
        // before the touch is removed.
        Touch& touch = *std::ranges::find(touches_, known->second, &Touch::fingerId);
        // A frame sees where a touch began before anything else happens to it.
        if (touch.phase == began) return;
        // Several moves in one frame leave just the last position.
        touch.position = position;
        touch.phase = down ? moved : ended;
        if (!down) fingerIds_.erase(known);
    }
}

}  // namespace zomilo
