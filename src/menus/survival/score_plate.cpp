/*
 * Builds a plate with an emblem, a number and a pill for the change, and gives it a spin
 * animation. Show fills in the number and the pill, while the "spin" trigger starts the turning of
 * emblem and number together. Score and change come from the caller, and the plate works out
 * neither.
 */
#include "menus/survival/score_plate.h"

namespace zomilo {
namespace {

constexpr int kPlaces = 3;
// Indexed like arrows: 0 for a rise, 1 for a fall.
constexpr std::array arrowColors{tone::kGreen, tone::kRed};

constexpr Vec2 kLabelPosition{0.5f, 0.76f};
constexpr Vec2 kEmblemPosition{-1.05f, 0};
constexpr float kEmblemScale = 0.82f;
constexpr Vec2 kNumberPosition{0.55f, -0.05f};
constexpr float kNumberScale = 0.72f;
// It lies towards the outer end of its plate.
constexpr Vec2 kDifferenceOffset{0.7f, -1.05f};
constexpr Vec2 kArrowPosition{-0.68f, 0};
constexpr GlyphStyle kDifferenceStyle{.position = {0.3f, 0}, .scale = 0.44f, .shadow = {}};

// Seconds, and full turns in that time.
constexpr float kSpinTime = 0.7f;
constexpr float kSpinTurns = 2;

// About its upright axis, swelling on the way.
Track Turning(Object& object) {
    // The height is read once as the size for both axes, so the object needs its final, even scale
    // by now.
    return [&object, size = object.Scale().y](float time) {
        const float done = Eased(Ease::out, time / kSpinTime);
        // Halfway through the easing the swell is 1.3 and one turn is done; at the end it is back
        // to 1 after two full turns, so the object finishes at its own size.
        const float swell = 1 + 0.3f * std::sin(Radians(180 * done));
        object.SetScale(size * swell * Vec2{std::cos(Radians(360 * kSpinTurns * done)), 1});
    };
}

Animator::Def SpinOf(Object& emblem, Object& number) {
    const std::vector<Track> tracks{Turning(emblem), Turning(number)};
    return {
        .states = {{.name = "rest", .tracks = tracks}, {.name = "spin", .length = kSpinTime, .tracks = tracks}},
        .transitions = {{.to = "spin", .trigger = "spin"}},
    };
}

Object& SpawnDifference(Object& plate) {
    // A plate at x -1.95 gets its pill at -0.7, one at 1.95 gets it at 0.7.
    const Vec2 position{std::copysign(kDifferenceOffset.x, plate.LocalPosition().x), kDifferenceOffset.y};
    return SpawnSprite(plate, {.sprite = kMenuBoards["pill"]}, position).object();
}

}  // namespace

ScorePlate::ScorePlate(Object& parent, const Def& def)
    : object(SpawnPicture(parent, kMenuBoards["plate"], def.position).object()),
      numbers(SpawnDigits(object, {.position = kNumberPosition, .scale = kNumberScale, .color = def.color})),
      difference(SpawnDifference(object)),
      differenceArrow(SpawnSprite(difference, {}, kArrowPosition)),
      differenceNumbers(SpawnDigits(difference, kDifferenceStyle)),
      arrows{kMenuBoards["up"], kMenuBoards["down"]},
      animator_(object.Add<Animator>(
          SpinOf(SpawnPicture(object, def.emblem, kEmblemPosition, kEmblemScale).object(), numbers.object()))) {
    Object& tab = SpawnSprite(object, {.sprite = kMenuBoards["tab"]}, kLabelPosition).object();
    SpawnText(tab, {.text = def.label, .size = 0.36f});
}

void ScorePlate::Show(int score, int change) {
    numbers.Show(score, kPlaces);
    difference.SetActive(change != 0);
    // No change takes the look of a fall, which is not seen as the pill is inactive.
    const size_t look = change > 0 ? 0 : 1;
    differenceArrow.sprite = arrows[look];
    differenceArrow.color = arrowColors[look];
    differenceNumbers.SetColor(arrowColors[look]);
    differenceNumbers.Show(std::abs(change), kPlaces);
}

}  // namespace zomilo
