/*
 * Supplies the backgrounds, bursts and small signs that the films share. Most functions add props
 * to a parent and write their motion into the caller's take at a given time. One-shot effects
 * start hidden and show themselves when that time comes, so they can be set up in any order.
 * Repeating ones add a prop for each repeat until the take runs out, and place them with Scatter,
 * so a film looks the same every time.
 */
#include "story/film/effects.h"

#include <array>
#include <cmath>

namespace zomilo::film {
namespace {

constexpr double kStreakSpeed = 260;  // units a second
constexpr double kStreakTile = 128;
constexpr std::array kConfettiColours{Color::Hex(0xff555a), Color::Hex(0x3fa9ff), Color::Hex(0x4ade6b), kWhite,
                                      Color::Hex(0xff7fd0)};

Placing Hidden(Placing placing) {
    placing.hidden = true;
    return placing;
}

// Uses salts 1 and 2 for the place, which leaves 3 for a size that does not follow from it.
Vec2 ScatterAround(Vec2 centre, double spread, int index) {
    return centre + Vec2{Scatter(index, 1) * spread, Scatter(index, 2) * spread};
}

}  // namespace

double Scatter(int index, int salt) {
    // Multiples of an irrational step spread evenly and never fall into a pattern.
    constexpr std::array kSteps{0.7548777, 0.5698403, 0.4142136};
    const double step = kSteps.at(size_t(salt - 1));
    return 2 * std::fmod((index + 1) * step, 1.0) - 1;
}

Prop Sunburst(Take& take, const Prop& parent, const Palette& palette, Vec2 centre) {
    parent.Flood(palette.base);
    const Prop rays = parent.Add(kProps["rays"], {.at = centre, .tint = palette.light});
    parent.Add(kProps["glow"], {.at = centre, .scale = 2, .tint = kWhite.WithAlpha(130)});
    take(rays).Spin(kRaysSpin);
    return rays;
}

Prop Streaks(Take& take, const Prop& parent, Color colour, const Placing& placing) {
    const Prop streaks = parent.Group(placing);
    const double distance = kStreakSpeed * take.Remaining(0);
    // The row has to cover the whole run and the view as well. With 2 s left it travels 520 units,
    // which is 4 whole tiles, and the 3 spare ones bring it to 7.
    const int tiles = static_cast<int>(distance / kStreakTile) + 3;
    const Prop row = Row(streaks, kProps["streaks"], tiles, {.at = {-kStreakTile, 0}, .tint = colour});
    take(row).Shift({-distance, 0}, take.Remaining(0), Ease::linear);
    return streaks;
}

// Returns the outer group, so a caller can hide or move the lines without disturbing the pulse and
// sway on the inner prop.
Prop FocusLines(Take& take, const Prop& parent, Color colour, const Placing& placing) {
    const Prop group = parent.Group(placing);
    const Prop lines = group.Add(kProps["focus"], {.tint = colour});
    take(lines).Pulse(0.05, 0.16).Sway(2, 0.23);
    return group;
}

Prop Row(const Prop& parent, const Sprite& tile, int count, const Placing& placing) {
    // A hair of overlap keeps the background from showing between tiles.
    const double spacing = DrawnSize(tile).x - 0.4;
    const Prop row = parent.Group(placing);
    // The tint is handed to every tile as well as to the group.
    for (int i = 0; i < count; ++i) row.Add(tile, {.at = {i * spacing, 0}, .tint = placing.tint});
    return row;
}

Prop GroundShadow(const Prop& parent, Vec2 at, double scale) {
    return parent.Add(kProps["shade"], {.at = at, .scale = scale});
}

void Twinkle(Take& take, const Prop& parent, double time, Vec2 at, double scale) {
    const Prop sparkle = parent.Add(kProps["sparkle"], {.at = at, .scale = scale, .hidden = true});
    // The shrinking begins at 0.3 s and ends at 0.55 s, together with the turn, and only then is
    // the sparkle hidden.
    take(sparkle).At(time).Pop(0.2).Turn(90, 0.55).At(time + 0.3).Scale(0, 0.25).At(time + 0.55).Hide();
}

void Pow(Take& take, const Prop& parent, double time, Vec2 at, double scale) {
    const Prop pow = parent.Add(kProps["pow"], {.at = at, .scale = scale, .hidden = true});
    take(pow).At(time).Pop(0.1).Turn(25, 0.3).At(time + 0.18).Scale(0, 0.12).At(time + 0.3).Hide();
}

void Ripple(Take& take, const Prop& parent, double time, Vec2 at, double scale) {
    const Prop ring = parent.Add(kProps["ring"], {.at = at, .scale = scale, .hidden = true});
    // Fades while it is still growing, so the ring is gone when it reaches full size at 0.4 s.
    take(ring).At(time).Show().Scale(0.2).Scale(1, 0.4, Ease::out).At(time + 0.15).Fade(0, 0.25).At(time + 0.4).Hide();
}

void Puff(Take& take, const Prop& parent, double time, const Placing& placing, Vec2 drift) {
    const Prop cloud = parent.Group(Hidden(placing));
    take(cloud).At(time).Show().At(time + 0.6).Hide();
    // Sends one larger puff along the drift and two smaller ones 8 units to either side of it.
    // Each is gone after 0.25 + 0.35 = 0.6 s, when the group hides.
    for (int i = -1; i <= 1; ++i) {
        const Prop puff = cloud.Add(kProps["puff"], {.scale = i == 0 ? 0.8 : 0.6, .tint = placing.tint});
        const Vec2 away = drift + Vec2{8 * i, 2 * std::abs(i)};
        take(puff).At(time).Pop(0.15).Move(away, 0.6, Ease::out).At(time + 0.25).Scale(0, 0.35, Ease::in);
    }
}

void Emote(Take& take, const Prop& parent, double time, std::string_view sign, const Placing& placing, double seconds) {
    const Prop prop = parent.Add(kProps[sign], Hidden(placing));
    take(prop).At(time).Pop().Sway(7, 0.4, seconds).At(time + seconds).Hide();
}

// The stars hang on the head and follow it. They start a third of a turn apart and circle until
// the take ends, as nothing here hides them.
void SeeStars(Take& take, const Prop& head, double time) {
    const Prop tilt = head.Group({.at = {0, -19}, .hidden = true});
    take(tilt).At(time).Show();
    for (int i = 0; i < 3; ++i) {
        const Prop star = tilt.Add(kProps["star"], {.scale = 0.7});
        take(star).At(time).Orbit({15, 4}, 0.9, i / 3.0).Spin(200);
    }
}

void Hearts(Take& take, const Prop& parent, double time, Vec2 around, double spread) {
    // Stops when 0.4 s or less is left, too short for a heart to be seen. With 1 s left it adds
    // three, at 0, 0.22 and 0.44 s.
    for (int i = 0; take.Remaining(time + i * 0.22) > 0.4; ++i) {
        const double start = time + i * 0.22;
        // Sides alternate, and the distance stays between 0.6 and 1 times the spread, which keeps
        // the middle clear.
        const Vec2 at = around + Vec2{(i % 2 == 0 ? 1 : -1) * (0.8 + 0.2 * Scatter(i, 1)) * spread, 12 * Scatter(i, 2)};
        const Prop heart = parent.Add(kProps["heart"], {.at = at, .scale = 0.9 + 0.3 * Scatter(i, 3), .hidden = true});
        take(heart)
            .At(start)
            .Pop()
            .Shift({0, -26}, 1.1, Ease::linear)
            .Sway(14, 0.55, 1.1)
            .At(start + 0.85)
            .Scale(0, 0.25);
    }
}

void Glitter(Take& take, const Prop& parent, double time, Vec2 around, double spread) {
    // A sparkle every 0.17 s: with 3.5 s left that makes 21, sized between 0.3 and 0.8.
    for (int i = 0; take.Remaining(time + i * 0.17) > 0; ++i) {
        Twinkle(take, parent, time + i * 0.17, ScatterAround(around, spread, i), 0.55 + 0.25 * Scatter(i, 3));
    }
}

void RainCloud(Take& take, const Prop& parent, double time, Vec2 at) {
    const Prop cloud = parent.Group({.at = at, .hidden = true});
    // Drops go in before the cloud's picture, so they come out from behind it. One starts every
    // 0.06 s and falls for 0.35 s, which keeps about six in the air.
    for (int i = 0; take.Remaining(time + i * 0.06) > 0; ++i) {
        const double start = time + 0.2 + i * 0.06;
        const Prop drop = cloud.Add(kProps["raindrop"], {.at = {15 * Scatter(i, 1), 3}, .hidden = true});
        take(drop).At(start).Show().Shift({0, 24}, 0.35, Ease::linear).At(start + 0.35).Hide();
    }
    cloud.Add(kProps["rain-cloud"]);
    take(cloud).At(time).Pop().Bob({2, 0}, 1.6);
}

// Starts hidden, and takes no take, so the caller has to show it at the right moment.
Prop Confetti(const Prop& parent) {
    const Prop confetti = parent.Group({.at = {0, -66}, .hidden = true});
    // One emitter for each colour, so the opening burst is 5 * 5 = 25 pieces.
    for (const Color colour : kConfettiColours) {
        confetti.Emit({.sprites = {kProps["confetto"]},
                       .rate = 5,
                       .burst = 5,
                       .area = {9, 0.5f},
                       .direction = {255, 285},
                       .speed = {2.5f, 5.5f},
                       .lifetime = 3.5f,
                       .size = {0.8f, 1.3f},
                       .rotation = {0, 360},
                       .spin = {-400, 400},
                       .color = colour});
    }
    return confetti;
}

}  // namespace zomilo::film
