// A bored girl spots a bowl of marbles on her shelf and knocks it over. The toys that the marbles touch come alive.

#include <array>

#include "story/film/cast.h"
#include "story/film/effects.h"
#include "story/home.h"
#include "story/intro/controller.h"
#include "story/scenes.h"

namespace zomilo::film {
namespace {

constexpr Palette kWonder{Color::Hex(0xff7fa8), Color::Hex(0xffa0c0)};
constexpr Palette kDeepSea{Color::Hex(0x0a6fd0), Color::Hex(0x2590e8)};
constexpr Palette kHighSeas{Color::Hex(0x6fd0ff), Color::Hex(0xa8e8ff)};
constexpr Palette kSpace{Color::Hex(0x2a2070), Color::Hex(0x3d2f94)};

// Each toy wakes on the second beat of its bar of the music.
constexpr double kToyBar = 2;
// Half a second is one of four beats in the bar of 2, counted from the panel's opening.
constexpr double kWakes = 0.5;

Panel& Boredom(Film& film) {
    Panel& panel = film.AddPanel("scene01");
    const Bedroom room(panel.set, kHome, kLifeless);
    GroundShadow(panel.set, {-12, 49}, 1.1);
    const Toy duck(panel.set, "DUC", 21, {.at = {13, 49}, .mirrored = true});
    const Person girl(panel.set, Role::girl, {.at = {-16, 48}});

    Take take = panel.FadeIn(3.3);
    // The camera cuts to the room, pushes in on the girl and the duck, then pulls back at 2.2 to
    // take in the bowl before it twinkles at 2.75.
    take.Camera(0, {-6, 4}, 1).Camera(0.1, {-4, 22}, 1.55, 1.5).Camera(2.2, {8, -1}, 1.05, 0.6);
    take.Cue(0, "PlayMusic1");

    constexpr Pose kSlump{
        .back = {40, 150}, .front = {40, 50}, .lean = 5, .nod = -10, .backLeg = 72, .frontLeg = 84, .drop = 9.5};
    Pose poke = kSlump;
    poke.front = {62, 4, 1.15};
    poke.lean = 12;
    Acting acting(take, girl);
    acting.Strike(kSlump).Face("bored", "flat").Look({2, 1});
    for (const double time : {0.8, 1.5}) {
        // The arm sets out 0.12 early and takes 0.12, so the finger arrives at 0.8 and 1.5, the
        // times at which the duck moves and the touch sounds.
        acting.At(time - 0.12).Strike(poke, 0.12).At(time + 0.1).Strike(kSlump, 0.25);
    }
    // The first poke only rocks the duck until 1.4; the second tips it over.
    take(duck.root).At(0.8).Sway(12, 0.3, 0.6).At(1.5).Turn(88, 0.4, Ease::in).Hop({18, 44}, 3, 0.4);
    take.Cue(0.8, "PlayTouch1").Cue(1.5, "PlayTouch2");

    acting.At(2.05).Face("shut", "o").Strike(kSit, 0.4).At(2.95).Face("open", "flat");
    Puff(take, panel.set, 2.1, {.at = {-8, 27}, .scale = 0.35}, {18, 4});
    Twinkle(take, panel.set, 2.75, kBowlInBedroom + Vec2{-4, -11}, 1.3);
    take.Cue(2.75, "PlayShine").CueAtEnd("Turnhead");
    panel.Add("action", take);
    return panel;
}

Panel& HeadTurn(Film& film) {
    Panel& panel = film.AddPanel("scene02");
    Take take = panel.Open(1.7);
    panel.set.Add(kHome["wallpaper"], {.scale = 1.6});
    // Holds the sunburst, so that one Show reveals all of it at 0.8.
    const Prop wonder = panel.set.Group({.hidden = true});
    Sunburst(take, wonder, kWonder);
    take(wonder).At(0.8).Show();
    const Person girl(panel.set, Role::girl, {.at = {-2, 116}, .scale = 2.9});

    Acting(take, girl)
        .Face("back", "flat")
        .Look({-3, 1})
        .Strike({.nod = -5})
        .At(0.2)
        .Blink()
        .Look({3, -1.5}, 0.25)
        .Strike({.nod = -9}, 0.25)
        .At(0.32)
        .Face("up", "o")
        .At(0.8)
        .Face("stars", "grin")
        .Look({2, -1}, 0.2)
        .Strike(kGasp, 0.2, Ease::outBack);
    // The moment of delight is 0.8 for the face, the eyes, the camera, the glitter and the sound.
    // The number is repeated in each call, so they have to be moved together.
    take(girl.head).At(0.8).Squash(-0.12);
    take(girl.eyes).At(0.8).Pulse(0.04, 0.22);
    take.Camera(0.8, {0, -2}, 1.1, 0.25, Ease::outBack);
    Glitter(take, panel.set, 0.8, {0, -10}, 54);
    take.Cue(0.2, "PlayHeadTurn").Cue(0.8, "PlayShine").CueAtEnd("Shelve");
    panel.Add("action", take);
    return panel;
}

// Marbles pour from the bowl and bounce along the shelf.
void Spill(Take& take, const Prop& set, double start) {
    for (int i = 0; i < 18; ++i) {
        double time = start + i * 0.055;
        Vec2 at{-40, 10};
        const Prop marble = set.Add(GlassMarble(i), {.at = at, .scale = 0.9, .hidden = true});
        Motion motion = take(marble).At(time).Show().Spin(700);
        // Each bounce keeps 55 percent of the height. If Scatter gives 0, the heights are 26,
        // 14.3, 7.9, 4.3 and 2.4; the next, 1.3, is under 2 and ends the loop, and the marble
        // rolls on.
        for (double height = 26 + 18 * Scatter(i, 1); height > 2; height *= 0.55) {
            // Air time grows with the square root of the height, as under gravity: 26 gives 0.46
            // seconds and 2.4 gives 0.14.
            const double seconds = 0.09 * std::sqrt(height);
            // Distance goes by air time, so a marble keeps its pace over all its bounces. It comes
            // down 4.5 above the shelf's top because the position is that of its middle.
            at = {at.x + seconds * (92 + 28 * Scatter(i, 2)), Shelf::kTop - 4.5};
            motion.At(time).Hop(at, height, seconds);
            time += seconds;
        }
        motion.At(time).Move(at + Vec2{70, 0}, 1, Ease::out);
    }
}

// One set with two takes: the pan plays before Reach and the spill after it.
Panel& TheShelf(Film& film) {
    Panel& panel = film.AddPanel("scene03");
    const Shelf shelf(panel.set, kHome, kLifeless);
    const Prop halo = panel.set.Add(kProps["glow"], {.at = Shelf::kBowl + Vec2{0, -16}, .scale = 1.6});
    // It tips over the right edge of its foot.
    const Prop foot = panel.set.Group({.at = Shelf::kBowl + Vec2{9, 0}});
    // The group's origin is the pivot, 9 to the right of the bowl's place, and the bowl is set 9
    // back, so it stands at kBowl until the group turns.
    const Prop bowl = foot.Add(kHome["bowl"], {.at = {-9, 0}});

    Take pan = panel.Open(2.4);
    pan.Camera(0, {52, 4}, 1.15).Camera(0.15, {-66, 6}, 1.45, 1.5);
    pan(halo).Pulse(0.12, 0.8);
    Twinkle(pan, panel.set, 1.45, {-80, -4}, 1.2);
    Twinkle(pan, panel.set, 1.75, {-54, -6}, 0.8);
    pan.Cue(1.45, "PlayShine").CueAtEnd("Reach");
    panel.Add("action1", pan);

    // One bar long, like the three awakenings. The second music starts here, so the toys' panels
    // open 2, 4 and 6 seconds into it and stay on its beat.
    Take spill = panel.Open(kToyBar);
    spill.Camera(0, {-50, 2}, 1.25).Camera(0.5, {22, 0}, 1.05, 1.5).Shake(0.25, 2, 0.25);
    spill(halo).Hide();
    // Starts at 20, already tipping, because Reach has just shown the knock. It falls to 72 at
    // 0.25, when the camera shakes.
    spill(foot).Turn(20).Turn(72, 0.25, Ease::in).Move(Shelf::kBowl + Vec2{2, -7}, 0.25).At(0.25).Sway(6, 0.3, 0.6);
    spill(bowl).At(0.4).Wear(kHome["bowl-empty"]);
    Spill(spill, panel.set, 0.2);
    spill(shelf.squid.root).At(0.55).Sway(7, 0.3);
    spill(shelf.ship.root).At(0.95).Sway(6, 0.3);
    spill(shelf.spaceship.root).At(1.4).Sway(6, 0.3);
    spill.Cue(0, "PlayMusic2").Cue(0.2, "PlayFallingMarbles").CueAtEnd("Squid");
    panel.Add("action2", spill);
    return panel;
}

Panel& Reach(Film& film) {
    constexpr double kKnock = 2.15;
    Panel& panel = film.AddPanel("scene04");
    panel.set.Add(kHome["wallpaper"], {.scale = 1.3});
    panel.set.Add(kHome["shelf-end"], {.at = {20, -14}});
    const Prop bowl = panel.set.Add(kHome["bowl"], {.at = {33, -14}, .scale = 0.8});
    const Prop tower = panel.set.Group({.at = {-22, 78}});
    tower.Add(kHome["stool"], {.at = {0, -32}, .scale = 1.3});
    const Person girl(tower, Role::girl, {.at = {0, -32}, .scale = 1.35});

    Take take = panel.Open(2.7);
    take.Camera(0, {-12, 16}, 1.15).Camera(0.2, {2, 6}, 1, 1.4).Shake(kKnock, 2.5, 0.3);
    const auto stretch = [](double length, double leg) {
        return Pose{.back = {75, 15}, .front = {142, 6, length}, .lean = 9, .nod = -20, .backLeg = leg};
    };
    // She strains from 1.2 to 2.05, then lunges at 2.07 for 0.08 seconds, so that the arm reaches
    // its full length of 3.9 exactly at kKnock.
    Acting(take, girl)
        .Face("up", "smile")
        .Look({2.5, -1.5})
        .Strike({.nod = -10})
        .At(0.35)
        .Face("up", "tongue")
        .Strike(stretch(1.8, -15), 0.4, Ease::outBack)
        .At(1.2)
        .Face("strain", "teeth")
        .Strike(stretch(3.1, -50), 0.85)
        .At(kKnock - 0.08)
        .Strike(stretch(3.9, -65), 0.08)
        .At(kKnock + 0.1)
        .Face("wide", "shout")
        .Strike(kGasp, 0.2, Ease::outBack);
    take(girl.front.hand).At(0.75).Sway(10, 0.2);
    take(girl.root)
        .At(1.2)
        .Shift({0, -3}, 0.3)
        .Stretch({0.95, 1.06}, 0.8)
        .At(kKnock + 0.1)
        .Shift({0, 0}, 0.15)
        .Scale(1, 0.15);
    take(tower).At(1.2).Sway(1.6, 0.32);
    Emote(take, girl.head, 1.4, "sweat", {.at = {-17, -3}, .scale = 0.8}, 0.7);
    // The bowl is left tilted, and the shelf panel's second take carries on the fall.
    take(bowl).At(kKnock).Hop({41, -15}, 5, 0.25).Turn(24, 0.55, Ease::out);
    Pow(take, panel.set, kKnock, {18, -24}, 0.55);
    take.Cue(0.35, "PlayStretchArm").Cue(1.25, "PlayStretchArm").Cue(kKnock, "PlayKnockBowl").CueAtEnd("BallsRolling");
    panel.Add("action", take);
    return panel;
}

// A toy sleeps on the shelf until a marble hits it, and the wall gives way to the world that it dreams of.
struct Awakening {
    // The dream is one hidden group that appears at kWakes, so whatever a scene adds to it stays
    // unseen until the marble hits.
    Awakening(Film& film, std::string_view name, const Palette& palette)
        : panel(film.AddPanel(name)), take(panel.Open(kToyBar)) {
        panel.set.Add(kHome["shelf"], {.at = {0, -6}, .scale = 1.6});
        dream = panel.set.Group({.hidden = true});
        Sunburst(take, dream, palette);
        take(dream).At(kWakes).Show();
    }

    // Records what the three scenes share and hands back the toy for its own moves, which the
    // callers start at 0.8 or later, after the hit at 0.5.
    Toy Wake(std::string_view code, int marbleIndex) {
        const Toy toy(panel.set, code, 66, {.at = {0, 36}, .tint = kLifeless});
        const Prop marble = panel.set.Add(GlassMarble(marbleIndex), {.at = {-72, -20}, .scale = 1.5});
        // The first hop lasts kWakes seconds, so the marble strikes at the very moment that the
        // colours, the ripple and the flash start. The second carries it away.
        take(marble).Spin(600).Hop({-6, -20}, 16, kWakes).At(kWakes).Hop({76, -30}, 28, 0.55);
        // White leaves the art's own colours, which removes the lifeless tint.
        take(toy.figure).At(kWakes).Tint(kWhite);
        take(toy.root).At(kWakes).Squash(0.3);
        Ripple(take, panel.set, kWakes, {0, 8}, 4.5);
        Glitter(take, panel.set, kWakes, {0, 0}, 50);
        take.Flash(kWakes, 0.2).Camera(0, {0, 4}, 1.2).Camera(kWakes, {0, 0}, 1, 0.3, Ease::outBack);
        take.Cue(kWakes, "PlayTouch2").Cue(kWakes, "PlayShine");
        return toy;
    }

    // Comes last, since it cues the end and gives the take to the panel.
    Panel& Finish(std::string_view nextEvent) {
        panel.Add("action", take.CueAtEnd(nextEvent));
        return panel;
    }

    // panel has to stay ahead of take, which is opened from it during construction.
    Panel& panel;
    Take take;
    Prop dream;
};

Panel& Squid(Film& film) {
    Awakening scene(film, "scene05", kDeepSea);
    // A reference, so that the motions go into the take that Finish adds.
    Take& take = scene.take;
    for (int i = 0; i < 14; ++i) {
        const Vec2 at{58 * Scatter(i, 1), 50 + 50 * Scatter(i, 2)};
        const Prop bubble = scene.dream.Add(kHome["bubble"], {.at = at, .scale = 1.2 + 0.6 * Scatter(i, 3)});
        take(bubble).At(kWakes).Shift({0, -110}, 2, Ease::linear);
    }
    const Toy squid = scene.Wake("SQD", 3);
    // Each of the two strokes, at 0.9 and 1.35, squashes the squid wide and then shoots it off
    // long and thin.
    take(squid.root)
        .At(0.9)
        .Stretch({1.2, 0.78}, 0.15)
        .Turn(-16, 0.2)
        .At(1.05)
        .Stretch({0.86, 1.18}, 0.12)
        .Move({-14, 20}, 0.35, Ease::out)
        .At(1.35)
        .Stretch({1.2, 0.78}, 0.2)
        .Turn(18, 0.25)
        .At(1.6)
        .Stretch({0.86, 1.18}, 0.12)
        .Move({16, 2}, 0.5, Ease::out);
    return scene.Finish("Ship");
}

Panel& Ship(Film& film) {
    Awakening scene(film, "scene06", kHighSeas);
    Take& take = scene.take;
    const auto addWaves = [&](const Prop& parent, double y, uint32_t colour, double drift) {
        const Prop waves = parent.Add(kHome["waves"], {.at = {0, 80}, .tint = Color::Hex(colour)});
        take(waves).At(kWakes).Move({0, y}, 0.25, Ease::outBack).At(kWakes + 0.25).Orbit({drift, 2}, 1);
        return waves;
    };
    addWaves(scene.dream, 22, 0x3f9ff0, 8);
    const Toy ship = scene.Wake("CNN", 0);
    // Added after the ship, while the other waves went in before her, so that she floats between
    // the two.
    const Prop sea = addWaves(scene.panel.set, 36, 0x1f6fd6, -10);
    for (int i = 0; i < 7; ++i) {
        // Spread from x = -54 to 54 in steps of 18. As children of the sea they rise with it.
        // Indexes 1 to 7 leave out marble 0, which wakes the ship.
        const Prop marble = sea.Add(GlassMarble(i + 1), {.at = {-54 + 18 * i, 12 + 5 * Scatter(i, 1)}});
        take(marble).At(kWakes).Orbit({3, 3}, 0.8, i * 0.3).Spin(120);
    }
    take(ship.root)
        .At(0.8)
        .Hop({-4, 38}, 26, 0.6)
        .Turn(-18, 0.2)
        .At(1)
        .Turn(12, 0.4)
        .At(1.4)
        .Turn(0, 0.15)
        .Squash(0.15)
        .At(1.55)
        .Sway(8, 0.8);
    // Spray flies outwards on both sides as the hop that began at 0.8 ends at 1.4.
    for (const double way : {-1, 1}) Puff(take, scene.panel.set, 1.4, {.at = {-4 + 27 * way, 33}}, {8 * way, -8});
    return scene.Finish("Spaceship");
}

Panel& Spaceship(Film& film) {
    constexpr double kGrab = 1.3;
    Awakening scene(film, "scene07", kSpace);
    Take& take = scene.take;
    scene.dream.Add(kHome["starfield"]);
    take(scene.dream.Add(kHome["planet"], {.at = {-38, 34}})).Spin(-6);
    const Prop beam = scene.dream.Add(kHome["beam"], {.at = {20, 0}, .scale = 1.4, .hidden = true});
    const Toy spaceship = scene.Wake("MTO", 4);
    const Prop marble = scene.panel.set.Add(GlassMarble(0), {.at = {62, -74}, .scale = 1.5});

    take(spaceship.root)
        .At(0.8)
        .Move({-22, -4}, 0.25, Ease::out)
        .Turn(-20, 0.2)
        .Scale(0.8, 0.25)
        .At(1.05)
        .Move({20, 2}, 0.25)
        .Turn(22, 0.15)
        .At(kGrab)
        .Turn(0, 0.25, Ease::outBack)
        .Bob({0, 1.5}, 0.5);
    // The hop lasts kGrab - 0.85 = 0.45 seconds and ends at x = 20 just as the spaceship arrives
    // above. The lift from 46 to 12 waits another 0.1 while the beam opens.
    take(marble).At(0.85).Spin(300).Hop({20, 46}, 20, kGrab - 0.85).At(kGrab + 0.1).Move({20, 12}, 0.5, Ease::outBack);
    take(beam).At(kGrab).Pop(0.12).At(kGrab + 0.12).Pulse(0.05, 0.12);
    take.Cue(kGrab, "PlaySpaceshipGrab");
    return scene.Finish("Hold");
}

Panel& Hold(Film& film) {
    constexpr double kRaises = 0.6;
    constexpr std::array kFriends{"SQD", "CNN", "MTO", "DUC", "PNG", "MNK", "GOT", "SEA"};
    Panel& panel = film.AddPanel("scene08");
    Take take = panel.Open(3.4);
    Sunburst(take, panel.set, kTriumph, {0, -10});
    const Prop ring = panel.set.Group({.at = {0, 2}, .hidden = true});
    for (int i = 0; i < std::ssize(kFriends); ++i) {
        const Toy toy(ring, kFriends[static_cast<size_t>(i)], 30, {});
        // The last Orbit argument is the toy's place on the ring: the third of eight starts 2 / 8
        // = 0.25 of the way round. Without the cast to double, whole-number division would give 0
        // for all.
        take(toy.root).Orbit({48, 46}, 9, i / double(kFriends.size())).Sway(12, 0.83);
    }
    take(ring).At(kRaises).Pop(0.5).Shift({0, 10});

    const Person girl(panel.set, Role::girl, {.at = {-2, 58}, .scale = 1.4});
    // Hangs from the front hand, so the marble rises with the arm. Index 0 matches the marble that
    // the spaceship caught.
    const Prop prize = girl.front.hand.Group({.at = {0, 5.5}});
    take(prize.Add(kProps["glow"], {.scale = 0.5})).Pulse(0.25, 0.42);
    prize.Add(GlassMarble(0), {.scale = 0.95});
    constexpr Pose kAloft{
        .back = {52, -108}, .front = {146, 24, 2.9}, .lean = -5, .nod = -8, .backLeg = -12, .frontLeg = 16};
    Acting(take, girl)
        .Face("down", "o")
        .Look({2, 1})
        .Strike({.front = {35, 55}, .nod = 6})
        .At(kRaises)
        .Face("stars", "grin")
        .Look({1.5, -1}, 0.2)
        .Strike(kAloft, 0.3, Ease::outBack)
        .At(1.67)
        .Face("happy", "grin")
        .Look({0, 0}, 0.2)
        .At(2.6)
        .Face("wink", "grin");
    // Both hops end where they began, at {-2, 58}, so she jumps on the spot. Each squash starts on
    // landing: 0.6 + 0.4 = 1 and 1.67 + 0.42 = 2.09.
    take(girl.root)
        .At(kRaises)
        .Hop({-2, 58}, 10, 0.4)
        .At(1)
        .Squash(0.1)
        .At(1.67)
        .Hop({-2, 58}, 12, 0.42)
        .At(2.09)
        .Squash(0.12);
    take(Confetti(panel.set)).At(kRaises).Show();
    take.Camera(0, {6, 18}, 1.7).Camera(kRaises, {0, 0}, 1, 0.35, Ease::out);
    take.Cue(0, "PlayFanfare").Cue(kRaises, "PlayShine").CueAtEnd("End");
    panel.Add("action", take);
    return panel;
}

}  // namespace

void BuildIntro(Object& scene) {
    auto& film = AddFilm<IntroController>(scene);
    film.scene01 = &Boredom(film);
    film.scene02 = &HeadTurn(film);
    film.scene03 = &TheShelf(film);
    film.scene04 = &Reach(film);
    film.scene05 = &Squid(film);
    film.scene06 = &Ship(film);
    film.scene07 = &Spaceship(film);
    film.scene08 = &Hold(film);
}

}  // namespace zomilo::film
