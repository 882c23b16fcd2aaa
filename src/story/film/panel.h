#pragma once

#include <functional>
#include <string_view>

#include "story/film/take.h"

namespace zomilo::film {

// A picture of a film, and the animator that plays its takes. It shows nothing until a take begins, and nothing again
// after its state "out". Each state is also reached by the trigger of its name.
class Panel final : public Component {
  public:
    enum class Kind {
        // Framed; it slides in from the right and out to the left, like the next picture along a comic strip.
        picture,
        // Bare, over the pictures; it fades out.
        overlay,
    };

    // Gives the step that an event's name stands for.
    using Relay = std::function<std::function<void()>(std::string_view event)>;

    // Drawing orders, from a panel's first, that are left for its props.
    static constexpr int kOrders = 1000;

    Panel(Kind kind, int firstOrder, Relay relay);

    // A take that begins with every prop at rest.
    Take Open(double seconds) const;
    // The same for the first picture of a film, which comes out of the machine's white fade.
    Take FadeIn(double seconds) const;
    void Add(std::string_view state, const Take& take);

    void Trigger(std::string_view name) { animator_.SetTrigger(name); }
    void Play(std::string_view state) { animator_.Play(state); }
    bool In(std::string_view state) const { return animator_.StateName() == state; }

    // What the camera films.
    Prop set;

  private:
    Take Leaving() const;

    Kind kind_;
    Relay relay_;
    Inventory& inventory_;
    Animator& animator_;
    Animator::Def def_;
    Prop card_;
    Rigging rigging_;
};

}  // namespace zomilo::film
