#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/math.h"

namespace zomilo {

enum class Ease {
    linear,
    // Holds the value before, and jumps at the key's time.
    step,
    in,
    out,
    inOut,
    // Draws back before it goes; overshoots before it settles.
    inBack,
    outBack,
    outElastic,
    outBounce,
};

// Maps 0..1 to 0..1, or a little beyond.
float Eased(Ease ease, float t);

template <class T>
struct Key {
    float time;
    T value;
    // How the value comes here from the key before.
    Ease ease = Ease::linear;
};

// A value over time, held before its first key and after its last. What cannot be mixed (a flag, a sprite) jumps.
template <class T>
class Curve {
  public:
    Curve() = default;
    Curve(std::initializer_list<Key<T>> keys) : keys_(keys) {}
    Curve(std::vector<Key<T>> keys) : keys_(std::move(keys)) {}

    bool Empty() const { return keys_.empty(); }
    float Length() const { return keys_.back().time; }

    T Evaluate(float time) const {
        size_t next = 0;
        while (next < keys_.size() && keys_[next].time <= time) ++next;
        if (next == 0) return keys_.front().value;
        const Key<T>& from = keys_[next - 1];
        if (next == keys_.size()) return from.value;
        const Key<T>& to = keys_[next];
        return Mix(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
    }

  private:
    static T Mix(const T& from, [[maybe_unused]] const T& to, [[maybe_unused]] float t) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2>) {
            return from + (to - from) * t;
        } else if constexpr (std::is_same_v<T, Color>) {
            return Lerp(from, to, t);
        } else {
            return from;
        }
    }

    std::vector<Key<T>> keys_;
};

}  // namespace zomilo
