/*
 * Turns what a take says about a prop into a track that poses the prop at a given time. Motion
 * writes two things into a Part: keys, which lead each channel from value to value, and waves,
 * functions that add an offset to the keyed pose without changing it. ToTrack copies both into one
 * function, so whatever is written to the part afterwards does not reach a track already made.
 * Times come from the last At and do not advance by themselves, so chained calls start together.
 */
#include "story/film/motion.h"

namespace zomilo::film {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Seconds in which an oscillation dies down before its end, wherever in its swing that falls.
constexpr float kSettleSeconds = 0.08f;
constexpr double kSquashSeconds = 0.4;
constexpr float kSquashBounces = 1.5f;
// Cycles a second, unequal so that a shake does not run along a line.
constexpr Vec2 kShakeRate{17, 13};

// Leaves for the target at that time, cutting short whatever was still to come.
template <class T>
void Tween(std::vector<Key<T>>& keys, float time, const T& target, double seconds = 0, Ease ease = Ease::linear) {
    // Read before the later keys go, since a move under way needs its end key. A linear move from
    // 0 to 10 over seconds 1 to 3, redirected at 2, sets off from 5 and loses its key at 3. With
    // no duration both new keys share one time, and the later one has to win.
    const T current = Curve<T>(keys).Evaluate(time);
    std::erase_if(keys, [time](const Key<T>& key) { return key.time > time; });
    keys.push_back({time, current});
    keys.push_back({time + float(seconds), target, ease});
}

template <class T>
std::vector<Key<T>>& Begun(std::vector<Key<T>>& keys, const T& first) {
    // A channel that starts out empty gets its resting value at time 0, so that Tween has
    // something to evaluate. Once there are keys, the value passed in is ignored.
    if (keys.empty()) keys.push_back({0, first});
    return keys;
}

template <class T>
std::vector<Key<T>> LastOf(const std::vector<Key<T>>& keys) {
    // The last key is also the latest, because Tween erases those beyond its start. An empty
    // channel stays empty and so goes on leaving the prop alone.
    if (keys.empty()) return {};
    return {{0, keys.back().value}};
}

void GatherRenderers(const Object& object, std::vector<SpriteRenderer*>& renderers) {
    if (auto* renderer = object.Find<SpriteRenderer>()) renderers.push_back(renderer);
    for (const auto& child : object.Children()) GatherRenderers(*child, renderers);
}

}  // namespace

Part::Part(const Prop& of)
    : prop(of), at{{0, of.Rest().at}}, stretch{{0, {1, 1}}}, turn{{0, float(of.Rest().turn)}}, opacity{{0, 1}} {}

// Waves are not carried over, so a sway or spin that should go on must be written again in the
// next take.
Part Part::Continued() const {
    Part next(prop);
    next.at = LastOf(at);
    next.stretch = LastOf(stretch);
    next.turn = LastOf(turn);
    next.opacity = LastOf(opacity);
    next.tint = LastOf(tint);
    next.sprite = LastOf(sprite);
    next.shown = LastOf(shown);
    return next;
}

Track Part::ToTrack() const {
    std::vector<SpriteRenderer*> tinted;
    // Collected when the track is made: a sprite added below the prop after that is not tinted by
    // it.
    if (!tint.empty()) GatherRenderers(prop.object(), tinted);
    return [prop = prop, waves = waves, tinted, at = Curve(at), stretch = Curve(stretch), turn = Curve(turn),
            opacity = Curve(opacity), tint = Curve(tint), sprite = Curve(sprite), shown = Curve(shown)](float time) {
        Offset offset;
        for (const Wave& wave : waves) wave(time, offset);
        prop.Place(at.Evaluate(time) + offset.at, turn.Evaluate(time) + offset.turn,
                   stretch.Evaluate(time) * offset.stretch);
        prop.object().opacity = opacity.Evaluate(time);
        for (SpriteRenderer* renderer : tinted) renderer->color = tint.Evaluate(time);
        // Only Wear fills this channel, and it needs a prop with a renderer, so a group gets past
        // here untouched.
        if (!sprite.Empty()) prop.renderer()->sprite = sprite.Evaluate(time);
        if (!shown.Empty()) prop.object().SetActive(shown.Evaluate(time));
    };
}

Motion& Motion::At(double seconds) {
    time_ = float(seconds);
    return *this;
}

Motion& Motion::Move(Vec2 to, double seconds, Ease ease) {
    Tween(part_->at, time_, to, seconds, ease);
    return *this;
}

Motion& Motion::Shift(Vec2 offset, double seconds, Ease ease) {
    // Measured from rest, not from the present place, so two shifts by the same offset do not add
    // up.
    return Move(part_->prop.Rest().at + offset, seconds, ease);
}

Motion& Motion::Hop(Vec2 to, double height, double seconds) {
    Move(to, seconds, Ease::linear);
    // The parabola is 0 at both ends and the full height at u = 0.5; a height of 20 gives 15 at u
    // = 0.25. It is subtracted because y points down.
    return During(seconds, [height](float u, Part::Offset& offset) { offset.at.y -= 4 * float(height) * u * (1 - u); });
}

Motion& Motion::Turn(double degrees, double seconds, Ease ease) {
    Tween(part_->turn, time_, float(degrees), seconds, ease);
    return *this;
}

Motion& Motion::Scale(double factor, double seconds, Ease ease) { return Stretch({factor, factor}, seconds, ease); }

Motion& Motion::Stretch(Vec2 factors, double seconds, Ease ease) {
    Tween(part_->stretch, time_, factors, seconds, ease);
    return *this;
}

Motion& Motion::Tint(Color colour, double seconds) {
    Tween(Begun(part_->tint, part_->prop.Rest().tint), time_, colour, seconds);
    return *this;
}

Motion& Motion::Fade(double opacity, double seconds) {
    Tween(part_->opacity, time_, float(opacity), seconds);
    return *this;
}

Motion& Motion::Wear(const Sprite& sprite) {
    Tween(Begun(part_->sprite, part_->prop.renderer()->sprite), time_, sprite);
    return *this;
}

Motion& Motion::Show() {
    Tween(Begun(part_->shown, !part_->prop.Rest().hidden), time_, true);
    return *this;
}

Motion& Motion::Hide() {
    Tween(Begun(part_->shown, !part_->prop.Rest().hidden), time_, false);
    return *this;
}

// The jump to 0 comes first, so the spring starts from nothing whatever the scale was before.
Motion& Motion::Pop(double seconds) { return Show().Scale(0).Scale(1, seconds, Ease::outBack); }

Motion& Motion::Sway(double degrees, double period, double seconds) {
    return Oscillate(period, seconds,
                     [=](float swing, Part::Offset& offset) { offset.turn += float(degrees) * swing; });
}

Motion& Motion::Bob(Vec2 reach, double period, double seconds) {
    return Oscillate(period, seconds, [=](float swing, Part::Offset& offset) { offset.at += reach * swing; });
}

Motion& Motion::Pulse(double amount, double period, double seconds) {
    return Oscillate(period, seconds,
                     [=](float swing, Part::Offset& offset) { offset.stretch *= 1 + float(amount) * swing; });
}

Motion& Motion::Spin(double degreesPerSecond, double seconds) {
    part_->waves.push_back([=, start = time_](float time, Part::Offset& offset) {
        // Unlike the waves made by During, the turn is kept at the end: 14 degrees a second for 2
        // seconds stays at 28.
        offset.turn += float(degreesPerSecond) * std::clamp(time - start, 0.0f, float(seconds));
    });
    return *this;
}

Motion& Motion::Orbit(Vec2 radii, double period, double phase) {
    part_->waves.push_back([=, start = time_](float time, Part::Offset& offset) {
        // Before its start the prop already waits at the phase's point on the ellipse, so it does
        // not jump when the orbit begins.
        offset.at += radii * Heading(360 * float(std::max(time - start, 0.0f) / period + phase));
    });
    return *this;
}

Motion& Motion::Squash(double amount) {
    return During(kSquashSeconds, [amount](float u, Part::Offset& offset) {
        // Starts at full strength and swings one and a half times. An amount of 0.3 gives 1.3 wide
        // by 0.7 high at once, then about 0.87 by 1.13 at u = 1/3.
        const float squash = float(amount) * (1 - u) * (1 - u) * std::cos(kTurn * kSquashBounces * u);
        offset.stretch *= Vec2{1 + squash, 1 - squash};
    });
}

Motion& Motion::Shake(double reach, double seconds) {
    return During(seconds, [=](float u, Part::Offset& offset) {
        const Vec2 phase = kShakeRate * kTurn * u * float(seconds);
        offset.at += Vec2{std::sin(phase.x), std::sin(phase.y)} * float(reach) * (1 - u);
    });
}

Motion& Motion::Oscillate(double period, double seconds, std::function<void(float, Part::Offset&)> shape) {
    return During(seconds, [=](float u, Part::Offset& offset) {
        // Full strength until the last 0.08 seconds, then down to 0: with 0.04 seconds left it is
        // half. This spares the prop a jump when the period does not divide the length.
        const float strength = Clamp01((1 - u) * float(seconds) / kSettleSeconds);
        shape(strength * std::sin(kTurn * float(u * seconds / period)), offset);
    });
}

Motion& Motion::During(double seconds, std::function<void(float, Part::Offset&)> shape) {
    part_->waves.push_back([=, start = time_](float time, Part::Offset& offset) {
        const float progress = (time - start) / float(seconds);
        // Outside its time a wave adds nothing, so a shape that is not back at rest by progress 1
        // ends in a jump. A length of 0 never calls the shape, as the division gives infinity or
        // NaN.
        if (progress >= 0 && progress < 1) shape(progress, offset);
    });
    return *this;
}

}  // namespace zomilo::film
