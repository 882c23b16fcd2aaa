// A sheriff and a bandit meet at sundown and settle it with popguns.

#include "story/film/cast.h"
#include "story/film/effects.h"
#include "story/horseboys/controller.h"
#include "story/scenes.h"

namespace zomilo::film {
namespace {

const Sheet kArt{"story/horseboys/art"};

constexpr Color kFarSide = Color::Grey(205);

constexpr Pose kRide{.back = {20, -50}, .front = {25, 55}, .backLeg = 60, .frontLeg = 40};
// An arm's third number is its length. All but the front arm matches kRide, so going from one pose
// to the other moves that arm alone.
constexpr Pose kGunUp{.back = {20, -50}, .front = {70, 95, 1.3}, .backLeg = 60, .frontLeg = 40};
constexpr Pose kAim{.back = {70, 40}, .front = {112, 0, 1.5}, .lean = 8, .backLeg = 60, .frontLeg = 40};
constexpr Pose kDodge{.back = {70, 20}, .front = {30, 20}, .lean = -78, .nod = 10, .backLeg = 75, .frontLeg = 60};

// Stands on its root. The player's faces right, the opponent's left.
struct Horse {
    // The side overrides any mirroring in the placing, which is a copy, so the caller's stays as
    // it was. The offsets below are written for a horse that faces right and hold for both sides.
    Horse(const Prop& parent, Side side, Placing placing) : sheet(side == Side::good ? kArt : kArt.Skin(1)) {
        placing.mirrored = side == Side::bad;
        root = parent.Group(placing);
        GroundShadow(root, {0, 0}, 1.6);
        // The trunk turns about the hind hips, so that the horse can rear.
        trunk = root.Group({.at = {-12, -22}});
        tail = trunk.Add(sheet["horse-tail"], {.at = {-7, -12}});
        root.Add(sheet["horse-leg"], {.at = {-7, -20}, .tint = kFarSide});
        // The front legs move with the trunk, while the hind legs hang from the root and stay
        // planted. Offsets count from the trunk's pivot: -22 + 2 puts these at height -20, level
        // with the hind pair.
        farLeg = trunk.Add(sheet["horse-leg"], {.at = {27, 2}, .tint = kFarSide});
        root.Add(sheet["horse-leg"], {.at = {-14, -20}});
        nearLeg = trunk.Add(sheet["horse-leg"], {.at = {20, 2}});
        trunk.Add(sheet["horse-body"], {.at = {12, -6}});
        head = trunk.Add(sheet["horse-head"], {.at = {26, -11}});
        face = head.Add(sheet["horse-glare"]);
    }

    // Kept so that a face put on later comes from the same skin as the rest of the horse.
    Sheet sheet;
    Prop root, trunk, tail, farLeg, nearLeg, head, face;
};

struct Rider {
    // The rider sits on the trunk, not the root, so a rearing horse carries him along. shot is
    // left empty here; Duel gives it a prop in the panel's own space.
    Rider(const Prop& parent, Side side, const Placing& placing)
        : horse(parent, side, placing),
          person(horse.trunk, side == Side::good ? Role::sheriff : Role::bandit, {.at = {7, -10}, .scale = 0.82}),
          gun(person.front.hand.Add(kArt["popgun"])),
          dart(person.face.Add(kArt["dart"], {.at = {3, -3}, .turn = 165, .hidden = true})) {}

    // The order of these members matters: person is built on horse.trunk, and gun and dart on
    // parts of person.
    Horse horse;
    Person person;
    // The dart that sticks to his face, and the one that he fires in the duel.
    Prop gun, dart, shot;
};

// The opponent's trunk is already mirrored, so mirroring the number again makes it read the right
// way round.
void WearNumber(FightFilm& film, const Horse& horse, Side side, std::string_view name) {
    film.AddNumber(horse.trunk, side, name, {.at = {8, -4}, .scale = 0.8, .mirrored = side == Side::bad});
}

void RollTumbleweed(Take& take, const Prop& set, double y, double scale, double seconds) {
    constexpr int kBounces = 4;
    Motion weed = take(set.Add(kArt["tumbleweed"], {.at = {-80, y}, .scale = scale})).Spin(320);
    for (int i = 0; i < kBounces; ++i) {
        // Each hop covers 40 units and starts as the one before lands, touching down at x = -40,
        // 0, 40 and 80. With 2.2 seconds in all, a hop lasts 0.55.
        weed.At(i * seconds / kBounces).Hop({-80 + (i + 1) * 160 / kBounces, y}, 9 * scale, seconds / kBounces);
    }
}

Panel& Legs(Film& film) {
    Panel& panel = film.AddPanel("scene01");
    Take take = panel.FadeIn(1.9);
    panel.set.Add(kArt["desert"], {.at = {0, -8}});
    RollTumbleweed(take, panel.set, 22, 1, 2.2);
    for (const Side side : {Side::good, Side::bad}) {
        const double way = side == Side::good ? 1 : -1;
        const double start = side == Side::good ? 0 : 0.2;
        const Horse horse(panel.set, side, {.at = {-125 * way, 46}, .scale = 2.9});
        take(horse.root).At(start).Move({-82 * way, 46}, 0.9, Ease::out);
        // After the walk of 0.9 seconds this leg lifts and stamps. It comes down at start + 1.25 +
        // 0.07 = start + 1.32, when the dust and the shake begin.
        take(horse.farLeg).At(start).Sway(-16, 0.45, 0.9).At(start + 1).Turn(-30, 0.2).At(start + 1.25).Turn(0, 0.07);
        take(horse.nearLeg).At(start).Sway(16, 0.45, 0.9);
        Puff(take, panel.set, start + 1.32, {.at = {-36 * way, 44}, .scale = 1.4, .tint = kDust});
        take.Shake(start + 1.32, 1.5, 0.15);
    }
    take.Cue(0, "PlayDesertAmbience").Cue(0, "ShowCinematicNumbers");
    // The stamps fall at 0 + 1.32 and 0.2 + 1.32. These times are written out, so a change to the
    // stamp or to start must be carried over here.
    take.Cue(1.32, "PlayDropLeft").Cue(1.52, "PlayDropRight").CueAtEnd("ShowHorse1");
    panel.Add("action", take);
    return panel;
}

// Builds both close-ups from one script, with way flipping positions in the panel's space. Offsets
// inside the horse or the rider need no flip, as the root is mirrored.
Panel& Portrait(FightFilm& film, Side side) {
    const bool good = side == Side::good;
    const double way = good ? 1 : -1;
    const Palette& palette = good ? kPlayersBlue : kOpponentsRed;
    Panel& panel = film.AddPanel(good ? "scene02" : "scene03");
    Take take = panel.Open(1.7);
    panel.set.Flood(palette.base);
    Streaks(take, panel.set, palette.light, {.turn = -12 * way, .mirrored = !good});
    const Rider rider(panel.set, side, {.at = {-70 * way, 72}, .scale = 1.42});
    WearNumber(film, rider.horse, side, good ? "numberGood" : "numberBad");

    take(rider.horse.root).Move({-14 * way, 72}, 0.35, Ease::outBack);
    take(rider.horse.tail).Sway(10, 0.7);
    // A snort: the head rises until 0.55 and jerks down by 0.65, with the sound at 0.55 and the
    // breath at 0.58.
    take(rider.horse.head)
        .At(0.4)
        .Turn(-10, 0.15)
        .At(0.55)
        .Turn(9, 0.1)
        .At(0.65)
        .Sway(3, 0.12, 0.36)
        .At(1.1)
        .Turn(0, 0.3);
    Puff(take, rider.horse.head, 0.58, {.at = {28, -13}, .scale = 0.55}, {10, 12});
    Acting(take, rider.person)
        .Strike(kRide)
        .Face("shut", "flat")
        .Look({1, 1})
        .At(0.75)
        .Face("glare", good ? "smirk" : "sneer")
        .Look({2.5, 0}, 0.15)
        .Strike(kGunUp, 0.25, Ease::outBack);
    // The hat sits 4 low while his eyes are shut, and lifts at 0.75 as they open.
    take(rider.person.hat).Shift({0, 4}).At(0.75).Shift({0, -1}, 0.2, Ease::outBack);
    take(rider.gun).At(0.8).Turn(-720, 0.5, Ease::out);
    Twinkle(take, rider.person.face, 1.15, {7, good ? -1 : 6}, 0.55);
    take.Camera(0, {0, 0}, 1).Camera(0.3, {-2 * way, -2}, 1.08, 1.5, Ease::linear);
    take.Cue(0.55, good ? "PlaySnort1" : "PlaySnort2").CueAtEnd(good ? "ShowHorse2" : "ShowDuel");
    panel.Add("action", take);
    return panel;
}

// One leans out of the way. The other is hit, and topples off his horse.
Take Topple(const Panel& panel, const Take& duel, const Rider& winner, const Rider& loser, Side losingSide) {
    constexpr double kHit = 0.1;
    constexpr double kFalls = kHit + 0.15;
    constexpr double kLands = 0.8;
    const double way = losingSide == Side::good ? -1 : 1;
    // Times count from the end of the duel, and the darts fly on from where it left them.
    Take take = duel.Continued(1.5);
    Acting(take, winner.person)
        .Face("wide", "o")
        .Strike(kDodge, kHit, Ease::out)
        .At(0.45)
        .Face("ahead", "smile")
        .Strike(kGunUp, 0.3, Ease::outBack)
        .At(kLands)
        .Face("happy", "grin");
    // The miss flies from x = -17 * way to -100 * way and passes the winner, at -38 * way, after
    // about 0.14 seconds. His dodge is complete at 0.1.
    take(loser.shot).Move({-100 * way, -4}, 0.55, Ease::linear);
    // The flying dart vanishes at kHit, just when the loser's own dart appears on his face, so the
    // two look like one.
    take(winner.shot).Move({31 * way, 2}, kHit, Ease::linear).At(kHit).Hide();

    Acting(take, loser.person).Face("wide", "shout").At(kHit).Strike(kCheer, 0.2).At(kLands).Face("dizzy", "wobble");
    take(loser.dart).At(kHit).Show().Sway(14, 0.12, 0.6);
    Pow(take, loser.person.head, kHit, {8, -4}, 0.7);
    // The target is in the space of the horse's trunk. It lies (-22 + 46) * 0.7 = 16.8 below the
    // horse's root at 46, so he lands near 62.8, where the dust rises.
    take(loser.person.root).At(kFalls).Hop({22, 46}, 44, kLands - kFalls);
    // One turn and a quarter, which leaves him lying down.
    take(loser.person.seat).At(kFalls).Turn(-450, kLands - kFalls, Ease::linear);
    take(loser.horse.face).At(kLands).Wear(loser.horse.sheet["horse-calm"]);
    take(loser.horse.head).At(kFalls).Turn(0, 0.2).At(kLands).Turn(40, 0.3);
    for (const double x : {18, 58}) Puff(take, panel.set, kLands, {.at = {x * way, 62}, .scale = 0.8, .tint = kDust});
    take.Camera(0, {0, 2}, 0.84, kHit, Ease::out).Camera(0.45, {4 * way, 13}, 1, 0.4).Shake(kLands, 2.5, 0.25);
    take.Cue(kLands, losingSide == Side::good ? "PlayDropLeft" : "PlayDropRight");
    take.CueAtEnd(losingSide == Side::good ? "ShowLoser" : "ShowWinner");
    return take;
}

Panel& Duel(FightFilm& film) {
    // The faces, the flash and the darts are timed from this. The flight takes 0.25 + 0.65 seconds
    // and so ends at 2.4, the length of the panel; the outcome finds the darts still in the air.
    constexpr double kFire = 1.5;
    Panel& panel = film.AddPanel("scene04");
    Take duel = panel.Open(2.4);
    panel.set.Add(kArt["desert"]);
    RollTumbleweed(duel, panel.set, 27, 0.5, 2);
    Rider sheriff(panel.set, Side::good, {.at = {-38, 46}, .scale = 0.7});
    Rider bandit(panel.set, Side::bad, {.at = {38, 46}, .scale = 0.7});
    WearNumber(film, sheriff.horse, Side::good, "numberGood2");
    WearNumber(film, bandit.horse, Side::bad, "numberBad2");

    // Goes through pointers because shot is stored in the riders themselves, and Topple needs it
    // later.
    for (Rider* rider : {&sheriff, &bandit}) {
        const double way = rider == &sheriff ? 1 : -1;
        Acting(duel, rider->person)
            .Strike(kRide)
            .Face("glare", "flat")
            .Look({2.5, 0})
            .At(kFire - 0.2)
            .Face("glare", "teeth")
            .Strike(kAim, 0.12, Ease::outBack);
        duel(rider->horse.tail).Sway(12, 0.9);
        duel(rider->horse.head).At(kFire - 0.25).Turn(32, 0.15);
        Emote(duel, rider->person.head, 0.5, "sweat", {.at = {-16, 0}}, 0.7);
        Pow(duel, rider->gun, kFire, {2, 17}, 0.6);
        // The darts cross in slow motion.
        rider->shot = panel.set.Add(
            kArt["dart"], {.at = {-17 * way, 5 - 2 * way}, .scale = 0.8, .mirrored = way < 0, .hidden = true});
        // Each dart covers 21 units across in 0.25 seconds, then only 13 in the next 0.65. The
        // sheriff's goes from height 3 to 0 and the bandit's from 7 to 6, so they pass one above
        // the other.
        duel(rider->shot)
            .At(kFire)
            .Show()
            .Move({4 * way, 3 - 3 * way}, 0.25, Ease::out)
            .At(kFire + 0.25)
            .Move({17 * way, 1}, 0.65, Ease::in);
    }
    // The first call cuts to the wide frame and the second glides on from it until the shot, so
    // their order matters.
    duel.Camera(0, {0, -6}, 0.92).Camera(0, {0, 8}, 1.06, kFire);
    duel.Flash(kFire, 0.2).Shake(kFire, 2, 0.2);
    duel.Cue(0, "PlayWind").Cue(kFire, "PlayShoot").CueAtEnd("DuelResult");
    panel.Add("action", duel);
    // Both endings are built ahead, and the DuelResult event picks one. They use the finished duel
    // take and both shots, so they come after the loop.
    panel.Add("win", Topple(panel, duel, sheriff, bandit, Side::bad));
    panel.Add("lose", Topple(panel, duel, bandit, sheriff, Side::good));
    return panel;
}

Panel& Winner(FightFilm& film) {
    Panel& panel = film.AddPanel("scene05");
    Take take = panel.Open(kVerdictSeconds);
    Sunburst(take, panel.set, kTriumph);
    const Rider sheriff(panel.set, Side::good, {.at = {12, 56}, .scale = 1.2});
    WearNumber(film, sheriff.horse, Side::good, "numberWinner");

    Pose wave = kCheer;
    wave.lean = 18;
    wave.backLeg = wave.frontLeg = 45;
    Acting(take, sheriff.person)
        .Strike(kRide)
        .Face("happy", "grin")
        .At(0.1)
        .Strike(wave, 0.3, Ease::outBack)
        .At(1.4)
        .Face("wink", "grin");
    // The hop and the full turn both take 0.8 seconds, so the hat lands upright on his head.
    take(sheriff.person.hat).At(0.3).Hop({0, 0}, 20, 0.8).Turn(360, 0.8);
    take(sheriff.horse.face).Wear(sheriff.horse.sheet["horse-laugh"]);
    take(sheriff.horse.trunk).At(0.05).Turn(-32, 0.35, Ease::outBack).At(0.4).Sway(3, 0.8);
    take(sheriff.horse.head).Turn(14).Sway(6, 0.4);
    take(sheriff.horse.nearLeg).Turn(-40, 0.3).At(0.3).Sway(24, 0.4);
    take(sheriff.horse.farLeg).Turn(-45, 0.3).At(0.3).Sway(-24, 0.4);
    take(sheriff.horse.tail).Turn(45).Sway(14, 0.4);
    take(Confetti(panel.set)).Show();
    take.Cue(0.1, "PlayWhinny");
    panel.Add("action", take.CueAtEnd("EndFade"));
    return panel;
}

Panel& Loser(FightFilm& film) {
    Panel& panel = film.AddPanel("scene06");
    Take take = panel.Open(kVerdictSeconds);
    panel.set.Add(kArt.Skin("night")["desert"]);
    const Rider bandit(panel.set, Side::bad, {.at = {34, 36}, .scale = 0.8});
    WearNumber(film, bandit.horse, Side::bad, "numberLoser");
    Acting(take, bandit.person).Strike(kGunUp).Face("happy", "sneer");
    take(bandit.person.neck).Turn(-10).Sway(5, 0.22);
    take(bandit.horse.face).Wear(bandit.horse.sheet["horse-laugh"]);
    take(bandit.horse.head).Turn(-10).Sway(7, 0.26);

    // A horse brings its own shadow, but this sheriff sits on the ground without one.
    GroundShadow(panel.set, {-22, 55}, 1.6);
    const Person sheriff(panel.set, Role::sheriff, {.at = {-30, 54}, .scale = 1.45});
    take(sheriff.face.Add(kArt["dart"], {.at = {2, -5}, .turn = 150})).Sway(8, 0.3);
    take(sheriff.hat).Hide();
    Acting(take, sheriff).Strike(kSit).Face("dizzy", "wobble").At(1.2).Face("sad", "frown");
    take(sheriff.neck).Sway(9, 0.8);
    SeeStars(take, sheriff.head, 0);
    RainCloud(take, panel.set, 0.4, {-30, -36});
    take.Cue(0, "PlayWind").Cue(0.3, "PlaySnort2");
    panel.Add("action", take.CueAtEnd("EndFade"));
    return panel;
}

}  // namespace

// The first event already sends scene00 out, so the fade must be in place before the film starts,
// just like the panels.
void BuildHorseboys(Object& scene) {
    auto& film = AddFilm<HorseboysController>(scene);
    film.scene01 = &Legs(film);
    film.scene02 = &Portrait(film, Side::good);
    film.scene03 = &Portrait(film, Side::bad);
    film.scene04 = &Duel(film);
    film.scene05 = &Winner(film);
    film.scene06 = &Loser(film);
    film.scene00 = &film.AddFade();
}

}  // namespace zomilo::film
