/*
 * Builds the sets of a home, a bedroom and a shelf, out of sheet sprites and toys that wear the
 * portraits of minigames. Each set adds its props to the one it is given, from back to front.
 */
#include "story/home.h"

#include <algorithm>
#include <string>

namespace zomilo::film {
namespace {

constexpr int kGlassMarbles = 10;
// Portraits have a margin around them, so their feet are this far below their middle, as a share of their size.
constexpr double kPortraitFeet = 0.4;

}  // namespace

Toy::Toy(const Prop& parent, std::string_view code, double size, const Placing& placing) {
    const Sprite portrait = Sheet{"minigames/" + std::string(code) + "/art"}["portrait"];
    const Vec2 drawn = DrawnSize(portrait);
    // The longer side becomes the given size; the floor of 1 avoids dividing by zero.
    const double scale = size / std::max({drawn.x, drawn.y, 1.0f});
    root = parent.Group(placing);
    // Raised so that the root lies at the feet: a square portrait of size 38 goes up by 15.2. The
    // tint is passed on because a group has no renderer to colour.
    figure = root.Add(portrait, {.at = {0, -kPortraitFeet * drawn.y * scale}, .scale = scale, .tint = placing.tint});
}

// Indices wrap round, so 10 looks like 0; they must not be negative.
Sprite GlassMarble(int index) { return Sheet{"runs/art"}.Skin(index % kGlassMarbles)["marble"]; }

Bedroom::Bedroom(const Prop& set, const Sheet& sheet, Color toyTint) {
    set.Add(sheet["bedroom"]);
    door = set.Add(sheet["door"], {.at = {-99, 26}});
    set.Add(sheet["bowl"], {.at = kBowlInBedroom, .scale = 0.4});
    double x = 46;
    for (const auto* code : {"SQD", "CNN", "MTO"}) {
        // The handle is dropped, but the props stay in the set's inventory.
        Toy(set, code, 12, {.at = {x, kBowlInBedroom.y}, .tint = toyTint});
        x += 11;
    }
}

Shelf::Shelf(const Prop& set, const Sheet& sheet, Color toyTint)
    : wall(set.Add(sheet["shelf"], {.mirrored = true})),
      squid(set, "SQD", 38, {.at = {-14, kTop}, .tint = toyTint}),
      ship(set, "CNN", 40, {.at = {26, kTop}, .tint = toyTint}),
      spaceship(set, "MTO", 38, {.at = {68, kTop}, .tint = toyTint}) {}

}  // namespace zomilo::film
