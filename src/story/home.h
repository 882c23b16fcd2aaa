#pragma once

#include <string_view>

#include "story/film/take.h"

// The sets and props that the three story films share.
namespace zomilo::film {

inline const Sheet kHome{"story/home"};
inline const Sheet kHomeByNight = kHome.Skin(0);

// The tint of a toy that has not come alive.
inline constexpr Color kLifeless = Color::Hex(0xc0bade);

// A minigame's character, standing on its root.
struct Toy {
    Toy(const Prop& parent, std::string_view code, double size, const Placing& placing);

    Prop root, figure;
};

// One of the ten glass marbles, for any index.
Sprite GlassMarble(int index);

// The whole room, with the bowl and the toys on their shelf.
struct Bedroom {
    Bedroom(const Prop& set, const Sheet& sheet, Color toyTint);

    Prop door;
};
inline constexpr Vec2 kBowlInBedroom{30, -24};

// The shelf from close by: from its open end on the left, the bowl, the squid, the ship and the spaceship.
struct Shelf {
    static constexpr double kTop = 26;
    static constexpr double kEnd = -104;
    static constexpr Vec2 kBowl{-68, kTop};

    Shelf(const Prop& set, const Sheet& sheet, Color toyTint);

    Prop wall;
    Toy squid, ship, spaceship;
};

}  // namespace zomilo::film
