/*
 * Builds the layers through which a panel is filmed and turns each take into an animator state.
 * The card holds everything and slides or fades as a whole; inside it the zoom group holds the pan
 * group, which is the set that props are added to. A take made by Open or FadeIn first rewinds the
 * inventory, which hides the card again, and then its own track shows it.
 */
#include "story/film/panel.h"

#include "story/film/effects.h"

namespace zomilo::film {
namespace {

constexpr double kSlideSeconds = 0.24;
constexpr double kFadeInSeconds = 0.5;

}  // namespace

Panel::Panel(Kind kind, int firstOrder, Relay relay)
    : kind_(kind),
      relay_(std::move(relay)),
      inventory_(object().Add<Inventory>(firstOrder)),
      animator_(object().Add<Animator>()),
      def_{.states = {{.name = "idle"}}} {
    card_ = inventory_.Spawn(object(), {.hidden = true});
    rigging_.zoom = card_.Group();
    set = rigging_.pan = rigging_.zoom.Group();

    // These two are made before the props, and drawn in front of them.
    rigging_.flash = card_.Group({.hidden = true});
    // ToWorld flips y, so the sign is dropped: 128 units become 8 by 8.
    const Vec2 size = glm::abs(ToWorld(Vec2{kPanelSide}));
    // The flash and the frame take the panel's last two orders, 998 and 999 above the first, so
    // props must stay below those.
    rigging_.flash.object().Add<Fill>({.size = size, .order = firstOrder + kOrders - 2});
    if (kind == Kind::picture) {
        card_.object().Add<SpriteMask>({.size = size});
        card_.Add(kProps["frame"]).renderer()->order = firstOrder + kOrders - 1;
    }
    Add("out", Leaving());
}

Take Panel::Open(double seconds) const {
    Take take(rigging_, seconds);
    take(card_).Show();
    if (kind_ == Kind::picture) take(card_).Move({kPanelSide, 0}).Move({0, 0}, kSlideSeconds);
    return take;
}

Take Panel::FadeIn(double seconds) const {
    Take take(rigging_, seconds);
    take(card_).Show();
    return take.Flash(0, kFadeInSeconds);
}

Take Panel::Leaving() const {
    // It never shows the card, so a panel that is not in view can be sent out too.
    Take take = Take(rigging_, 0).Continued(kSlideSeconds);
    if (kind_ == Kind::picture) {
        take(card_).Move({-kPanelSide, 0}, kSlideSeconds);
    } else {
        take(card_).Fade(0, kSlideSeconds);
    }
    return take;
}

void Panel::Add(std::string_view state, const Take& take) {
    Animator::State clip{.name = std::string(state), .length = float(take.Remaining(0))};
    if (take.BeginsAfresh()) {
        // Stands ahead of the parts' tracks, so that the rewind does not undo what they set at
        // time 0.
        clip.tracks.push_back([this](float time) {
            if (time == 0) inventory_.Rewind();
        });
    }
    for (const Part& part : take.Parts()) clip.tracks.push_back(part.ToTrack());
    // The step is looked up here, once, and not when the cue's time comes.
    for (const Take::Cued& cue : take.Cues()) clip.events.push_back({cue.time, relay_(cue.event)});
    if (state == "out") clip.events.push_back({float(kSlideSeconds), [this] { card_.object().SetActive(false); }});

    def_.transitions.push_back({.to = clip.name, .trigger = clip.name});
    def_.states.push_back(std::move(clip));
    animator_.Define(def_);
}

}  // namespace zomilo::film
