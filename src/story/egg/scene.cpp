// A penguin brings an egg home through the snow. What hatches is either a chick or a crocodile.

#include "story/egg/controller.h"
#include "story/film/cast.h"
#include "story/film/effects.h"
#include "story/scenes.h"

namespace zomilo::film {
namespace {

const Sheet kArt{"story/egg/art"};

// Where the two stand in every close panel.
constexpr Placing kParent{.at = {-28, 52}, .scale = 1.45};
constexpr Placing kNest{.at = {26, 50}, .scale = 1.5};

// Stands on its root and faces right.
struct Penguin {
    // Parts go on from far to near, so the far flipper and foot lie behind the body and the near
    // ones in front. The feet hang from root, while neck and flippers hang from body, so a lean or
    // sway of the body leaves the feet planted.
    Penguin(const Prop& parent, const Placing& placing) : root(parent.Group(placing)) {
        GroundShadow(root, {0, 0}, 1.1);
        body = root.Group();
        farFlipper = body.Add(kArt["flipper"], {.at = {10, -23}, .turn = -25});
        farFoot = root.Add(kArt["foot"], {.at = {6, 0}});
        body.Add(kArt["penguin-body"]);
        nearFoot = root.Add(kArt["foot"], {.at = {-5, 1}});
        neck = body.Group({.at = {0, -27}});
        head = neck.Add(kArt["penguin-head"], {.at = {0, -9}});
        eyes = head.Add(Eyes("ahead"), {.at = {2.5, -1.5}, .scale = 0.85});
        beak = head.Add(kArt["beak"], {.at = {3, 3.5}});
        nearFlipper = body.Add(kArt["flipper"], {.at = {-11, -22}, .turn = 22});
    }

    // Throws the flippers out by opposite turns of 95, then beats them for the given seconds. They
    // are left raised, so a caller that wants them down has to turn them back, as Crocodile does
    // at kFaints.
    void Flap(Take& take, double time, double seconds) const {
        take(nearFlipper).At(time).Turn(95, 0.1).Sway(32, 0.15, seconds);
        take(farFlipper).At(time).Turn(-95, 0.1).Sway(-32, 0.15, seconds);
        take.Cue(time, "PlayWings");
    }

    Prop root, body, farFlipper, nearFlipper, farFoot, nearFoot, neck, head, eyes, beak;
};

void Snow(Take& take, const Prop& parent) {
    for (int i = 0; i < 46; ++i) {
        const Vec2 at{40 + 120 * Scatter(i, 1), -36 + 100 * Scatter(i, 2)};
        // One factor drives both size and speed, so bigger flakes also travel faster and seem
        // closer.
        const double nearness = 0.7 + 0.3 * Scatter(i, 3);
        const Prop flake = parent.Add(kProps["dot"], {.at = at, .scale = 0.7 * nearness});
        // Distance is speed times the time left, so snow falls equally fast in takes of different
        // length: over 3 s a flake of nearness 1 goes 66 left and 51 down. The phase of i * 0.37
        // keeps neighbours from circling in step.
        take(flake)
            .Shift(Vec2{-22, 17} * float(nearness * take.Remaining(0)), take.Remaining(0), Ease::linear)
            .Orbit({2, 1}, 1.3, i * 0.37);
    }
}

Panel& Trek(Film& film) {
    constexpr int kShoves = 3;
    constexpr double kShoveSeconds = 1.1;
    // The egg moves one stride per shove, from x -38 to -11, 16 and 43. The nest's place and the
    // penguin's stops are computed from the same constants, so they stay lined up when these
    // change.
    constexpr double kStride = 27;
    Panel& panel = film.AddPanel("scene01");
    Take take = panel.FadeIn(kShoves * kShoveSeconds + 0.3);
    panel.set.Add(kArt["floe"]);
    const Prop egg = panel.set.Group({.at = {-38, 35}});
    egg.Add(kArt["egg"], {.at = {0, 11}, .scale = 0.85});
    panel.set.Add(kArt["nest"], {.at = {-38 + kShoves * kStride, 47}, .scale = 0.85});
    const Penguin penguin(panel.set, {.at = {-38 - 22 - kStride, 46}});

    take(penguin.nearFlipper).Turn(-50);
    take(penguin.farFlipper).Turn(-70);
    for (int i = 0; i < kShoves; ++i) {
        // Three waddles up to the egg, and a shove that rolls it once over.
        const double time = i * kShoveSeconds;
        const double shove = time + 0.66;
        // The penguin stops 22 short of the egg: at -60, -33 and -6 for an egg at -38, -11 and 16.
        take(penguin.root).At(time).Move({-38 - 22 + i * kStride, 46}, 0.66, Ease::linear);
        take(penguin.body).At(time).Turn(0, 0.15).Sway(9, 0.44, 0.66).At(shove).Turn(20, 0.12, Ease::outBack);
        take(penguin.nearFoot).At(time).Bob({3, -1}, 0.44, 0.66);
        take(penguin.farFoot).At(time).Bob({-3, 1}, 0.44, 0.66);
        take(penguin.eyes).At(time).Wear(Eyes("down")).At(shove).Wear(Eyes("strain"));
        // Angles count from the start and not from the last turn, so the target has to grow: 360,
        // 720, 1080. A fixed 360 would roll the egg only once.
        take(egg).At(shove).Hop({-38 + (i + 1) * kStride, 35}, 5, 0.55).Turn(360 * (i + 1), 0.55, Ease::out);
        Puff(take, panel.set, shove, {.at = {-66 + i * kStride, 45}, .scale = 0.6}, {-8, -3});
        // A foot swing lasts 0.44 s, so the 0.66 s walk holds three half swings, with a footfall
        // every 0.22 s.
        for (int step = 0; step < 3; ++step) take.Cue(time + 0.22 * step, "PlayStep");
        take.Cue(shove, "PlayEggPush");
    }
    take(penguin.eyes).At(kShoves * kShoveSeconds).Wear(Eyes("happy"));
    Snow(take, panel.set);
    take.Camera(0, {-46, 6}, 1.05).Camera(0, {36, 18}, 1.35, take.Remaining(0), Ease::linear);
    take.Cue(0, "PlayWind").CueAtEnd("ShowScene02");
    panel.Add("action", take);
    return panel;
}

Panel& Stirring(Film& film) {
    Panel& panel = film.AddPanel("scene02");
    Take take = panel.Open(3.7);
    panel.set.Add(kArt["floe"], {.at = {-20, -6}, .scale = 1.2});
    take(FocusLines(take, panel.set, kWhite.WithAlpha(200), {.at = {20, 24}, .scale = 0.8})).Hide().At(2.8).Show();
    const Penguin penguin(panel.set, kParent);
    const Prop nest = panel.set.Group(kNest);
    const Prop egg = nest.Add(kArt["egg"]);
    const Prop crack = egg.Add(kArt["crack-small"], {.hidden = true});
    nest.Add(kArt["nest"]);
    Snow(take, panel.set);

    // The hop starts at 1.5 and lands at 1.8, the moment when crack, alarm, wide eyes and open
    // beak appear together. If it moves, those have to move too.
    take(egg)
        .At(0.4)
        .Sway(9, 0.18, 0.36)
        .At(1.5)
        .Sway(13, 0.18, 0.36)
        .Hop({0, 0}, 5, 0.3)
        .At(2.6)
        .Sway(7, 0.1)
        .Pulse(0.04, 0.2);
    take(crack).At(1.8).Show().At(2.9).Wear(kArt["crack"]);
    take(penguin.eyes)
        .Wear(Eyes("shut"))
        .At(0.55)
        .Wear(Eyes("down"))
        .At(1.8)
        .Wear(Eyes("wide"))
        .At(2.5)
        .Wear(Eyes("stars"));
    take(penguin.neck)
        .At(0.8)
        .Turn(18, 0.15, Ease::outBack)
        .At(1.2)
        .Turn(-14, 0.15, Ease::outBack)
        .At(1.8)
        .Turn(0, 0.1);
    take(penguin.beak).At(1.8).Wear(kArt["beak-open"]);
    // A hop's target is a place and not an offset, so aiming at kParent.at jumps on the spot. The
    // squash at 2.1 meets the landing.
    take(penguin.root).At(1.8).Hop(kParent.at, 9, 0.3).At(2.1).Squash(0.12);
    take(penguin.body).At(2.6).Turn(12, 0.8);
    Emote(take, panel.set, 0.8, "query", {.at = {-4, -18}}, 0.8);
    Emote(take, panel.set, 1.8, "alarm", {.at = {-4, -18}}, 0.7);
    penguin.Flap(take, 2.1, 1.05);
    take.Camera(2.4, {12, 18}, 1.4, 1.4, Ease::in);
    take.Cue(0.4, "PlayEggMovement")
        .Cue(0.8, "PlayHeadMovement")
        .Cue(1.2, "PlayHeadMovement2")
        .Cue(1.5, "PlayEggMovement");
    take.Cue(1.85, "PlayPenguinVoice")
        .Cue(2.6, "PlayEggMovement")
        .Cue(2.95, "PlayEggMovement")
        .Cue(3.3, "PlayEggMovement");
    panel.Add("action", take.CueAtEnd("ShowFinalScene"));
    return panel;
}

// The shell bursts, and the hatchling springs up with its number above it.
void Hatch(EggController& film, Take& take, const Prop& nest, const Prop& hatchling, std::string_view numberName,
           Side side, Vec2 numberAt) {
    // The number waits until the shell top has finished its 0.7 s flight.
    constexpr double kNumberShows = 0.7;
    // The hatchling must already be in the nest when Hatch is called: shell and nest are added
    // after it, so that it seems to sit inside them.
    nest.Add(kArt["shell-bottom"]);
    nest.Add(kArt["nest"]);
    take(nest.Add(kArt["shell-top"], {.at = {0, -23}})).Hop({42, -30}, 34, 0.7).Turn(300, 0.7, Ease::linear);
    take(hatchling).Pop(0.35);
    take(film.AddNumber(nest, side, numberName, {.at = numberAt, .hidden = true}))
        .At(kNumberShows)
        .Pop(0.3)
        .Sway(8, 0.9);
    take.Flash(0, 0.25).Shake(0, 2, 0.2).Cue(0, "PlayNumberSound").Cue(kNumberShows, "PlayFinalNumberSound");
}

Panel& Crocodile(EggController& film) {
    constexpr double kFaints = 1.7;
    Panel& panel = film.AddPanel("scene03");
    Take take = panel.Open(kVerdictSeconds + 0.6);
    panel.set.Add(kArt["floe"], {.at = {-20, -6}, .scale = 1.2, .tint = kGloom});
    const Penguin penguin(panel.set, kParent);
    const Prop nest = panel.set.Group(kNest);
    const Prop crocodile = nest.Group({.at = {1, -12}});
    // Added before the rest of the crocodile to lie behind it, and in the same group so that it
    // pops and sways along.
    const Prop jaw = crocodile.Add(kArt["jaw"], {.at = {0, -18}, .turn = -26});
    crocodile.Add(kArt["crocodile"]);
    Hatch(film, take, nest, crocodile, "number1", Side::bad, {4, -60});
    take(jaw).Sway(20, 0.36);
    // Starts once the 0.35 s pop in Hatch is over.
    take(crocodile).At(0.35).Sway(6, 0.72);

    take(penguin.eyes).Wear(Eyes("wide")).At(kFaints).Wear(Eyes("dizzy"));
    take(penguin.beak).Wear(kArt["beak-open"]);
    take(penguin.root).At(0.1).Hop({-42, 52}, 16, 0.4).Tint(Color::Hex(0xb8d0ff), 0.6);
    // The flapping ends at 1.35, before the flippers drop at kFaints, so the two don't compete for
    // the same angle.
    penguin.Flap(take, 0.3, 1.05);
    take(penguin.nearFlipper).At(kFaints).Turn(10, 0.3);
    take(penguin.farFlipper).At(kFaints).Turn(-30, 0.3);
    Emote(take, penguin.head, 0.4, "sweat", {.at = {-14, -8}}, 1.2);
    // Negative turns go anticlockwise, as the egg that rolls right by positive ones shows, so -82
    // lays the penguin on its back, away from the nest.
    take(penguin.body).At(kFaints).Turn(-82, 0.5, Ease::outBounce).Shift({26, -11}, 0.3);
    // The feet do not hang from the body and would stay standing, so they are moved and turned to
    // match its fall.
    take(penguin.nearFoot).At(kFaints).Move({24, -6}, 0.3).Turn(-75, 0.3);
    take(penguin.farFoot).At(kFaints).Move({24, -16}, 0.3).Turn(-85, 0.3);
    Puff(take, panel.set, kFaints + 0.2, {.at = {-38, 56}, .scale = 1.3});
    RainCloud(take, panel.set, kFaints + 0.3, {-50, -16});
    take.Camera(0, {0, 0}, 1).Camera(0.1, {-11, -3}, 0.85, 0.4, Ease::out);
    take.Cue(0.2, "PlayPenguinVoice").Cue(kFaints, "PlayHeadMovement2").Cue(kFaints + 0.2, "PlayEggPush");
    panel.Add("action", take.CueAtEnd("EndFade"));
    return panel;
}

Panel& Chick(EggController& film) {
    Panel& panel = film.AddPanel("scene04");
    Take take = panel.Open(kVerdictSeconds + 0.6);
    Sunburst(take, panel.set, kTriumph, {20, 0});
    panel.set.Add(kArt["snowdrift"], {.at = {0, 36}});
    const Penguin penguin(panel.set, kParent);
    const Prop nest = panel.set.Group(kNest);
    const Prop chick = nest.Add(kArt["chick"], {.at = {0, -16}});
    Hatch(film, take, nest, chick, "number2", Side::good, {0, -55});
    take(chick).At(0.35).Bob({0, 1.2}, 0.4).Sway(7, 0.8);

    take(penguin.eyes).Wear(Eyes("wide")).At(0.5).Wear(Eyes("hearts")).At(1.9).Wear(Eyes("happy"));
    take(penguin.beak).Wear(kArt["beak-open"]);
    penguin.Flap(take, 0.7, 1.05);
    // Three hops of 0.4 s follow without a gap, from 0.7 to 1.9. The first two stay on the spot;
    // the third lands at x -24, 4 nearer the nest, just as the squash, the lean and the happy eyes
    // begin.
    take(penguin.root)
        .At(0.7)
        .Hop(kParent.at, 12, 0.4)
        .At(1.1)
        .Hop(kParent.at, 12, 0.4)
        .At(1.5)
        .Hop({-24, 52}, 12, 0.4)
        .At(1.9)
        .Squash(0.12);
    take(penguin.body).At(1.9).Turn(6, 0.3);
    take(penguin.neck).At(1.9).Turn(10, 0.3).Sway(4, 0.8);
    Hearts(take, panel.set, 0.6, {-26, -22}, 22);
    take(Confetti(panel.set)).Show();
    take.Cue(1, "PlayPenguinVoice");
    panel.Add("action", take.CueAtEnd("EndFade"));
    return panel;
}

}  // namespace

// AddFilm comes first because the builders add their panels to the film it returns. The controller
// plays scene04 for a win and scene03 for a loss, so swapping Crocodile and Chick here would show
// the loser a chick.
void BuildEgg(Object& scene) {
    auto& film = AddFilm<EggController>(scene);
    film.scene01 = &Trek(film);
    film.scene02 = &Stirring(film);
    film.scene03 = &Crocodile(film);
    film.scene04 = &Chick(film);
    film.scene00 = &film.AddFade();
}

}  // namespace zomilo::film
