// Morning. The girl has a bowl full of gold, and throws it out of the window for everyone. The toys fly out with it,
// and the last marble is for the player.

#include "core/minigame_codes.h"
#include "story/ending2/controller.h"
#include "story/film/cast.h"
#include "story/film/effects.h"
#include "story/home.h"
#include "story/scenes.h"

namespace zomilo::film {
namespace {

// The music opens out 8 s after it begins, and that is when she throws.
constexpr double kMorningSeconds = 4.2;
constexpr double kResolveSeconds = 3.6;
// Comes to 8 - 4.2 - 3.6 = 0.2 s into the third panel. The first two panels together must stay
// shorter than 8 s, or the throw would fall before its own panel begins.
constexpr double kThrow = 8 - kMorningSeconds - kResolveSeconds;
// Seconds into the last panel.
constexpr double kLastMarble = 4;
// The marble grows from 4 s to 5.4 s, which leaves 1.2 s of the panel for the wink.
constexpr double kFillsScreen = 5.4;
constexpr double kThrowSeconds = 6.6;

// The house in the morning sun, with the girl in its window.
struct Street {
    // Props are drawn in the order they are added, so the girl has to come after the interior and
    // before the house front to stand inside the window. The initialisers run in the order the
    // members are declared, so moving a member changes the layering.
    Street(Take& take, const Prop& set, const Placing& placing)
        : sky(AddSky(take, set)),
          house(set.Group(placing)),
          inside(house.Add(kHome["house-inside"])),
          girl(house, Role::girl, {.at = {0, 36}, .scale = 0.95}) {
        house.Add(kHome["house"]);
        leftShutter = house.Add(kHome["shutter"], {.at = {-22, 0}});
        rightShutter = house.Add(kHome["shutter"], {.at = {22, 0}, .mirrored = true});
    }

    static Prop AddSky(Take& take, const Prop& set) {
        const Prop sky = set.Add(kHome["sky"]);
        take(set.Add(kProps["rays"], {.at = {44, -6}, .scale = 1.6, .tint = kWhite.WithAlpha(50)})).Spin(5);
        set.Add(kProps["glow"], {.at = {44, -6}, .scale = 1.6, .tint = Color::Hex(0xfff6b0)});
        // Scatter gives the same clouds in both panels that use the street: x is about 36, 1 and
        // -33, at heights -28, -50 and -72.
        for (int i = 0; i < 3; ++i) {
            const Prop cloud = set.Add(kProps["cloud"],
                                       {.at = {70 * Scatter(i, 1), -28 - 22 * i}, .scale = 0.9 + 0.3 * Scatter(i, 2)});
            // The drift lasts 8 s, longer than either panel, so no cloud comes to rest in view.
            take(cloud).Shift({12, 0}, 8, Ease::linear);
        }
        set.Add(kHome["town"], {.at = {0, 4}});
        return sky;
    }

    // Taking the width from 1 through 0 to -0.9 flips each shutter over its own origin, which
    // reads as a swing on a hinge. With zero seconds they are open from the start, as the third
    // panel needs.
    void Open(Take& take, double time, double seconds) const {
        for (const Prop& shutter : {leftShutter, rightShutter})
            take(shutter).At(time).Stretch({-0.9, 1}, seconds, Ease::outBack);
    }

    Prop sky, house, inside;
    Person girl;
    Prop leftShutter, rightShutter;
};

Panel& Morning(Film& film) {
    constexpr int kWingBeats = 7;
    constexpr double kWingBeat = 0.28;
    constexpr double kOpens = 2.4;
    Panel& panel = film.AddPanel("scene01");
    Take take = panel.FadeIn(kMorningSeconds);
    const Street street(take, panel.set, {.at = {-8, 6}, .scale = 0.7});

    const Prop bird = panel.set.Add(kHome["bird"], {.at = {-78, -40}, .scale = 0.9});
    // The flight lasts 7 * 0.28 + 0.2 = 2.16 s and ends at 2.36 s, just before the shutters open
    // at 2.4 s.
    take(bird).At(0.2).Move({76, -22}, kWingBeats * kWingBeat + 0.2, Ease::linear).Bob({0, 2.5}, kWingBeat * 2);
    take(bird.Add(kHome["bird-wing"], {.at = {0, 1}, .turn = -40})).Sway(50, kWingBeat);
    // The cues run from 0.3 s to 0.3 + 6 * 0.28 = 1.98 s, all within the flight. Each one also
    // moves the controller's pan a step, so the number of beats decides how far the sound travels.
    for (int beat = 0; beat < kWingBeats; ++beat) take.Cue(0.3 + beat * kWingBeat, "PlayBirdWing");

    street.Open(take, kOpens, 0.35);
    // The directions before the first At hold from time 0. Her arms fly out at the moment the
    // shutters do, and the smile and the cheer follow half a second apart.
    Acting(take, street.girl)
        .Face("shut", "o")
        .Strike(kGasp)
        .At(kOpens)
        .Strike({.back = {100, 10}, .front = {100, 10}}, 0.2, Ease::outBack)
        .At(2.9)
        .Face("open", "smile")
        .At(3.4)
        .Face("happy", "grin")
        .Strike(kCheer, 0.3, Ease::outBack);
    // The camera closes in from 1.4 s to 3.6 s, while the shutters open, and rests before the cut.
    take.Camera(0, {0, -14}, 1).Camera(1.4, {-8, 4}, 1.9, 2.2);
    take.Cue(0, "PlayAmbience").Cue(0, "PlayMusic").Cue(kOpens, "PlayWindow").CueAtEnd("JumpToScene02");
    panel.Add("action", take);
    return panel;
}

Panel& Resolve(Film& film) {
    Panel& panel = film.AddPanel("scene02");
    Take take = panel.Open(kResolveSeconds);
    panel.set.Add(kHome["wallpaper"], {.scale = 1.4});
    take(panel.set.Add(kProps["glow"], {.at = {0, 34}, .scale = 2, .tint = Color::Hex(0xfff8dc)})).Pulse(0.08, 1);
    const Toy squid(panel.set, "SQD", 34, {.at = {-84, 34}, .turn = 14});
    const Toy spaceship(panel.set, "MTO", 32, {.at = {84, 28}, .turn = -16});
    const Person girl(panel.set, Role::girl, {.at = {0, 62}, .scale = 1.85});
    // The carried prop is empty until this gives it the bowl.
    take(girl.carried).Wear(kHome["bowl-gold"]).Move({0, 10}).Scale(0.56);
    Glitter(take, panel.set, 0.1, {0, 44}, 22);

    // Each toy arrives in 0.3 s and starts to bob 0.1 s later, so the slide and the bob do not
    // overlap.
    take(squid.root).At(0.8).Move({-46, 30}, 0.3, Ease::outBack).At(1.2).Bob({0, 2.5}, 0.25, 0.5);
    take(spaceship.root).At(1.5).Move({44, 24}, 0.3, Ease::outBack).At(1.9).Bob({0, 2.5}, 0.25, 0.5);
    // Starts from the carrying pose so that her arms keep hold of the bowl while the hips sink and
    // the body leans back.
    Pose crouch = kCarry;
    crouch.drop = 5;
    crouch.lean = -12;
    // She turns to each toy 0.15 s after it starts to come in: left at 0.95 s for the one from 0.8
    // s, right at 1.65 s for the one from 1.5 s. The turn sounds are cued at the same times, so
    // the three sets of numbers must move together.
    Acting(take, girl)
        .Strike(kCarry)
        .Face("stars", "smile")
        .Look({0, 1.5})
        .At(0.95)
        .Face("back", "o")
        .Look({-3, 0.5}, 0.2)
        .At(1.65)
        .Face("ahead", "o")
        .Look({3, 0.5}, 0.2)
        .At(2.35)
        .Face("wink", "grin")
        .Look({0, 0}, 0.2)
        .At(2.9)
        .Face("strain", "teeth")
        .Strike(crouch, 0.5);
    // Squashes her from the root, which is at her feet, so she stays on the ground as she gathers
    // strength.
    take(girl.root).At(2.9).Stretch({1.08, 0.92}, 0.6);
    take.Camera(0, {0, 10}, 1.15).Camera(0.5, {0, 0}, 1, 0.6).Camera(2.9, {0, 8}, 1.2, 0.7, Ease::in);
    take.Cue(0.1, "PlayShine")
        .Cue(0.95, "PlayTurn")
        .Cue(1.65, "PlayTurn")
        .Cue(2.9, "PlayGirlMovement1")
        .CueAtEnd("JumpToScene03");
    panel.Add("ending2_02", take);
    return panel;
}

Panel& Throw(Film& film) {
    constexpr Vec2 kWindow{0, 26};
    // Where the bowl, the marbles and the wheel of toys all start, 10 units above the window's own
    // position.
    constexpr Vec2 kOverhead = kWindow - Vec2{0, 10};
    constexpr Vec2 kHigh{0, -92};
    Panel& panel = film.AddPanel("scene03");
    Take take = panel.Open(kThrowSeconds);
    const Street street(take, panel.set, {.at = kWindow, .scale = 0.7});
    street.Open(take, 0, 0);
    Acting(take, street.girl)
        .Strike(kCarry)
        .Face("strain", "teeth")
        .At(kThrow)
        .Strike(kCheer, 0.15, Ease::outBack)
        .Face("happy", "grin");
    // The full bowl in her arms vanishes at the instant the empty one appears in the panel, which
    // lets the empty one fly free of her. The sizes have to agree for the swap to pass unseen:
    // 0.55 * 0.95 for the girl * 0.7 for the house is about 0.37.
    take(street.girl.carried).Wear(kHome["bowl-gold"]).Move({0, -4}).Scale(0.55).At(kThrow).Hide();
    const Prop bowl = panel.set.Add(kHome["bowl-empty"], {.at = kOverhead, .scale = 0.37, .hidden = true});
    take(bowl).At(kThrow).Show().Hop(kOverhead + Vec2{64, 10}, 28, 0.9).Spin(380).At(kThrow + 0.9).Hide();

    // Marbles leave 0.02 s apart, the first at 0.2 s and the last at 0.82 s. Each climbs for 1.4 s
    // and then drops 190 units. The 1.6 s at which the fall begins is the throw time plus that
    // climb, so it must change with either of them.
    for (int i = 0; i < 32; ++i) {
        const Prop marble =
            panel.set.Add(kHome["gold-marble"], {.at = kOverhead, .scale = 0.7 + 0.25 * Scatter(i, 3), .hidden = true});
        const Vec2 top = kHigh + Vec2{70 * Scatter(i, 1), 60 * Scatter(i, 2) - 30};
        take(marble)
            .At(kThrow + i * 0.02)
            .Pop(0.4)
            .Spin(200)
            .Move(top, 1.4, Ease::out)
            .At(1.6 + i * 0.02)
            .Move(top + Vec2{0, 190}, 1.8, Ease::in);
    }
    take(panel.set.Add(kProps["rays"], {.at = kHigh, .tint = kWhite.WithAlpha(90), .hidden = true}))
        .At(1.9)
        .Show()
        .Fade(0)
        .Fade(1, 0.6)
        .Spin(kRaysSpin);
    // The toys wheel about the middle in two rings.
    const Prop wheel = panel.set.Group({.at = kOverhead, .hidden = true});
    // Grows from nothing while it rises, from 0.7 s to 2.6 s, so the toys seem to burst out of the
    // bowl.
    take(wheel).At(kThrow + 0.5).Show().Scale(0).Scale(1, 1.9, Ease::out).Move(kHigh + Vec2{0, 7}, 1.9, Ease::out);
    constexpr int kInnerRing = 12;
    int place = 0;
    for (const auto& code : kMinigameCodes) {
        const bool inner = place < kInnerRing;
        // Place passes 12 only if there are more than 12 codes, so the subtraction cannot wrap or
        // give zero.
        const double count = inner ? kInnerRing : double(kMinigameCodes.size() - kInnerRing);
        const Toy toy(wheel, code, inner ? 19 : 18, {});
        // The rings turn opposite ways. Place over count spaces the toys evenly: place 3 of the
        // inner ring starts 3 / 12, a quarter turn, round. The outer ring counts on from 12, which
        // shifts where it starts but not its spacing.
        take(toy.root).Orbit(Vec2{inner ? 31.0f : 51.0f}, inner ? 11 : -16, place / count).Sway(10, 1);
        ++place;
    }
    Glitter(take, panel.set, 1.2, kHigh, 56);
    // Begins close on the window and pulls back 0.15 s after the throw, so the marbles lead the
    // camera upwards.
    take.Camera(0, kWindow - Vec2{0, 6}, 1.8).Camera(kThrow + 0.15, kHigh, 1, 1.9).Shake(kThrow, 2, 0.25);
    take.Cue(0, "PlayGirlMovement2")
        .Cue(kThrow, "PlayMarblesThrow")
        .Cue(kLastMarble, "PlayMarbleFly")
        .Cue(kFillsScreen + 0.3, "PlayShine");
    panel.Add("ending2_03", take.CueAtEnd("End"));
    return panel;
}

// The last marble rises with the others, hangs between the toys, and comes at the player.
Panel& MarbleScreen(Ending2Controller& film, const Object& plane) {
    // Has the same length as the third panel and starts on the same event, so times here can be
    // read against those in Throw.
    Panel& panel = film.AddMarbleScreen(plane);
    Take take = panel.Open(kThrowSeconds);
    const Prop marble = panel.set.Add(kHome["giant-marble"], {.at = {0, 50}, .hidden = true});
    // Reaches its hanging place at 1.4 + 1.2 = 2.6 s, just as the wheel of toys comes to full
    // size. It hangs there at 0.24 of its size until 4 s, then pulls back slightly before it
    // rushes forward.
    take(marble)
        .At(1.4)
        .Show()
        .Scale(0)
        .Scale(0.24, 1.2, Ease::out)
        .Move({0, 0}, 1.2, Ease::out)
        .Sway(8, 2)
        .At(kLastMarble)
        .Scale(1, kFillsScreen - kLastMarble, Ease::inBack)
        .At(kFillsScreen)
        .Squash(0.08);
    // A child of the marble, so it grows, sways and squashes with it. The wink, the twinkle and
    // the shine sound all fall at 5.7 s.
    const Prop face = marble.Add(kHome["giant-smile"]);
    take(face).At(kFillsScreen + 0.3).Wear(kHome["giant-wink"]);
    Twinkle(take, panel.set, kFillsScreen + 0.3, {40, -24}, 3);
    panel.Add("action", take);
    return panel;
}

}  // namespace

// The controller must exist before the panels, which are added through it, and its pointers are
// filled one by one as they are built. The scene must already hold a RenderPlane, because the
// result of the search is used without a check.
void BuildEnding2(Object& scene) {
    auto& film = AddFilm<Ending2Controller>(scene);
    film.scene01 = &Morning(film);
    film.scene02 = &Resolve(film);
    film.scene03 = &Throw(film);
    film.marbleScreen = &MarbleScreen(film, scene.FindInChildren<RenderPlane>()->object());
}

}  // namespace zomilo::film
