#pragma once

#include "story/film/take.h"

// The comic's stock of effects. Each adds its own props to the parent, in front of those already there, and keys them
// in the take.
namespace zomilo::film {

inline const Sheet kProps{"story/props"};

struct Palette {
    Color base;
    Color light;
};

inline constexpr Palette kTriumph{Color::Hex(0xffb02e), Color::Hex(0xffd75e)};
inline constexpr Palette kPlayersBlue{Color::Hex(0x2b7fe0), Color::Hex(0x5fb4ff)};
inline constexpr Palette kOpponentsRed{Color::Hex(0xc2457a), Color::Hex(0xf07a9a)};
inline constexpr Color kDust = Color::Hex(0xffe0a8);
// Tints a set in which the player has lost.
inline constexpr Color kGloom = Color::Hex(0x9aa0dc);

// A number in -1..1 that looks random but is the same at every showing. Each salt, 1 to 3, gives another series.
double Scatter(int index, int salt);

// Degrees a second.
inline constexpr double kRaysSpin = 14;

// Backdrops
// Gives its rays, for a later take to keep them turning.
Prop Sunburst(Take& take, const Prop& parent, const Palette& palette, Vec2 centre = {});
// Speed lines rushing to the left; turn the result to send them elsewhere.
Prop Streaks(Take& take, const Prop& parent, Color colour, const Placing& placing = {});
// Lines that point at the middle of the panel.
Prop FocusLines(Take& take, const Prop& parent, Color colour, const Placing& placing = {});
// Copies of a sprite side by side, running to the right.
Prop Row(const Prop& parent, const Sprite& tile, int count, const Placing& placing = {});
Prop GroundShadow(const Prop& parent, Vec2 at, double scale = 1);

// Moments
void Twinkle(Take& take, const Prop& parent, double time, Vec2 at, double scale = 1);
void Pow(Take& take, const Prop& parent, double time, Vec2 at, double scale = 1);
void Ripple(Take& take, const Prop& parent, double time, Vec2 at, double scale = 1);
// Little clouds that drift apart and along the given way.
void Puff(Take& take, const Prop& parent, double time, const Placing& placing, Vec2 drift = {0, -4});
// A sign such as "alarm" or "sweat" that pops up for a while.
void Emote(Take& take, const Prop& parent, double time, std::string_view sign, const Placing& placing, double seconds);

// Moods, which last to the end of the take
void SeeStars(Take& take, const Prop& head, double time);
void Hearts(Take& take, const Prop& parent, double time, Vec2 around, double spread);
void Glitter(Take& take, const Prop& parent, double time, Vec2 around, double spread);
void RainCloud(Take& take, const Prop& parent, double time, Vec2 at);
// Hidden until it is shown.
Prop Confetti(const Prop& parent);

}  // namespace zomilo::film
