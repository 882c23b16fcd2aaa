// The girl has every marble back. She puts the bowl on its shelf and goes to bed, and the toys parade past the credits.
// Then they tip the bowl over themselves, and what spills out is gold.

#include "core/minigame_codes.h"
#include "story/ending1/controller.h"
#include "story/film/cast.h"
#include "story/film/effects.h"
#include "story/home.h"
#include "story/scenes.h"

namespace zomilo::film {
namespace {

constexpr Palette kContent{Color::Hex(0xff9a7a), Color::Hex(0xffb894)};
constexpr Color kMoonlit = Color::Hex(0xd0d0f8);

// The roll takes a little over 20 s, and its music 23.3 s.
constexpr double kCreditsSeconds = 23.4;
// Seconds per beat at 144 beats a minute, about 0.417. Toys and bunting both move in multiples of
// it and so keep the same pulse.
constexpr double kBeat = 60.0 / 144;
// In front of every panel.
constexpr int kCreditsOrder = 10 * Panel::kOrders;

Panel& LastMarble(Film& film) {
    // The marble's hop ends here. It is hidden at that moment while the bowl squashes, so it seems
    // to drop in.
    constexpr double kLands = 0.9;
    Panel& panel = film.AddPanel("scene01");
    Take take = panel.FadeIn(3.3);
    Sunburst(take, panel.set, kContent);
    const Person girl(panel.set, Role::girl, {.at = {0, 62}, .scale = 1.95});
    take(girl.carried).Wear(kHome["bowl"]).Move({0, 10}).Scale(0.56).At(kLands).Squash(0.12);
    const Prop marble = panel.set.Add(GlassMarble(0), {.at = {74, -30}});
    take(marble).Spin(-400, kLands).Hop({14, 23}, 34, kLands).At(kLands).Hide();

    // Copied from kCarry with only the nod changed, so going from one pose to the other leaves the
    // arms on the bowl.
    Pose hug = kCarry;
    hug.nod = 9;
    Acting(take, girl)
        .Strike(kCarry)
        .Face("up", "o")
        .Look({2.5, -1.5})
        .At(0.5)
        .Look({0.5, 1.5}, 0.4)
        .At(kLands - 0.15)
        .Face("down", "o")
        .At(kLands + 0.2)
        .Face("stars", "grin")
        .Look({0, 0.5}, 0.2)
        .At(1.8)
        .Face("happy", "smile")
        .Strike(hug, 0.3)
        .At(2.7)
        .Face("up", "smile")
        .Look({3, -1.5}, 0.25)
        .Strike(kCarry, 0.25);
    take(girl.hips).At(1.8).Sway(4, 0.9, 0.9);
    Twinkle(take, panel.set, kLands, {14, 22}, 1.6);
    Glitter(take, panel.set, kLands + 0.2, {0, 44}, 26);
    take.Camera(0, {0, 2}, 1.06, 3.3, Ease::linear);
    take.Cue(0, "PlayMusic").Cue(kLands, "PlayShine").Cue(2.7, "PlayTurn").CueAtEnd("JumpToScene02");
    panel.Add("ending1_01", take);
    return panel;
}

void PutBack(Panel& panel, const Prop& evening) {
    constexpr double kSetDown = 1.3;
    constexpr Vec2 kBelow{0, 76};
    const Shelf shelf(evening, kHome, kWhite);
    const Prop bowl = evening.Add(kHome["bowl"], {.at = Shelf::kBowl + kBelow});
    const Prop arms = evening.Group({.at = Shelf::kBowl + kBelow});
    for (const double way : {-1, 1}) arms.Add(kHome["lifting-arm"], {.at = {22 * way, -7}, .mirrored = way > 0});
    const Person girl(evening, Role::girl, {.at = {-34, 170}, .scale = 1.6});

    Take take = panel.Open(3.3);
    // Bowl and arms are separate props, so they get identical moves to keep the hands on the bowl:
    // up to 12 above its place by 0.8, then down from 0.9 to 1.3. Only after that do their motions
    // part.
    for (const Prop& lifted : {bowl, arms}) {
        take(lifted)
            .Move(Shelf::kBowl - Vec2{0, 12}, 0.8, Ease::out)
            .Bob({1.5, 0}, 0.3, 1.05)
            .At(0.9)
            .Move(Shelf::kBowl, kSetDown - 0.9);
    }
    take(bowl).At(kSetDown).Squash(0.08);
    take(arms).At(kSetDown + 0.1).Stretch({1.15, 1}, 0.15).At(kSetDown + 0.2).Shift({0, 20}, 0.3, Ease::in);
    Twinkle(take, evening, kSetDown + 0.1, {-54, -6});
    take(girl.root).At(1.7).Move({-34, 112}, 0.3, Ease::outBack);
    Acting(take, girl)
        .Face("up", "smile")
        .Look({2, -1})
        .Strike({.front = {115, 45, 2.2}})
        .At(2.4)
        .Face("happy", "grin");
    take(girl.front.elbow).At(1.9).Sway(24, 0.35);
    // Squid, ship and spaceship greet in turn at 2.2, 2.4 and 2.6: 0.2 s of bobbing, then a squash
    // as the next one starts.
    double time = 2.2;
    for (const Toy* toy : {&shelf.squid, &shelf.ship, &shelf.spaceship}) {
        take(toy->root).At(time).Bob({0, -3}, 0.4, 0.2).At(time + 0.2).Squash(0.15);
        time += 0.2;
    }
    take.Camera(0, {-66, 8}, 1.1).Camera(kSetDown, {-22, 14}, 1, 1.4);
    take.Cue(0.1, "PlayStretchArms").Cue(kSetDown, "PlayLeaveBowl").CueAtEnd("JumpToScene03");
    panel.Add("ending1_02", take);
}

void Mischief(Panel& panel, const Prop& night) {
    constexpr double kTeeters = 2.7;
    // Shake, spill and their sounds are timed from this moment, so they move along when it
    // changes.
    constexpr double kTips = 3.7;
    const Shelf shelf(night, kHomeByNight, kMoonlit);
    // Lies beside the bowl and not in its group, so it does not rock or tip with it, but the
    // bowl's slides have to be repeated for it.
    const Prop halo =
        night.Add(kProps["glow"],
                  {.at = Shelf::kBowl + Vec2{0, -16}, .scale = 1.6, .tint = Color::Hex(0xffb02e, 120), .hidden = true});
    halo.renderer()->blend = Blend::add;
    const Prop bowl = night.Group({.at = Shelf::kBowl});
    bowl.Add(kHome["bowl"], {.tint = kMoonlit});
    const Prop gold = bowl.Add(kHome["bowl-gold"], {.hidden = true});

    Take take = panel.Open(5.8);
    take(night).Show();
    take(halo).At(0.5).Pop(0.5).Pulse(0.1, 0.7);
    // Fade(0) makes the gold start out transparent; with Show alone it would appear at full
    // strength before the fade.
    take(gold).At(0.5).Show().Fade(0).Fade(1, 0.4);
    Twinkle(take, night, 0.5, {-60, -6}, 1.6);
    Emote(take, night, 0.8, "alarm", {.at = {-14, -12}}, 0.6);

    // The squid shoves twice, and the others crowd in behind it.
    take(shelf.squid.root).At(1.2).Hop({-34, Shelf::kTop}, 10, 0.3).At(1.5).Turn(-14, 0.1);
    // Bowl and halo shift from their resting place, so the totals grow, 17 then 34, while the
    // squid goes to x -51 and -68. The shoves run from 1.55 to 2.0 and from 2.15 to 2.6, and so
    // are done before the bowl teeters at 2.7.
    for (int i = 0; i < 2; ++i) {
        const double time = 1.55 + 0.6 * i;
        const double shoved = 17 * (i + 1);
        take(shelf.squid.root).At(time).Move({-34 - shoved, Shelf::kTop}, 0.45, Ease::out).Squash(-0.12);
        take(bowl).At(time).Shift({-shoved, 0}, 0.45, Ease::out);
        take(halo).At(time).Shift({-shoved, 0}, 0.45, Ease::out);
        take.Cue(time, "PlaySlide");
    }
    take(shelf.ship.root).At(1.6).Hop({-4, Shelf::kTop}, 9, 0.4).At(2.1).Hop({-34, Shelf::kTop}, 9, 0.4);
    take(shelf.spaceship.root).At(1.6).Move({-50, -8}, 1.1).Bob({0, 2}, 0.8);
    take(shelf.squid.root).At(kTeeters).Turn(0, 0.2);
    // The turn begins 0.15 s before the hop, so the bowl is already tipping when it leaves the
    // shelf.
    take(bowl)
        .At(kTeeters)
        .Sway(11, 0.33, 1)
        .At(kTips - 0.15)
        .Turn(-140, 0.7, Ease::in)
        .At(kTips)
        .Hop({-128, 130}, 8, 0.7);
    take(halo).At(kTips).Move({-100, 70}, 0.6, Ease::in).Scale(2.2, 0.6);
    // The marbles leave 0.05 s apart, from 4.15 to 5.6. A flight takes 1.5 s and the clip ends at
    // 5.8, so gold is still in the air when End is cued. They stay hidden until their turn, or the
    // waiting ones would show where they start.
    for (int i = 0; i < 30; ++i) {
        const double time = kTips + 0.45 + i * 0.05;
        const Prop marble =
            night.Add(kHome["gold-marble"], {.at = {-110, 90}, .scale = 1.2 + 0.4 * Scatter(i, 3), .hidden = true});
        take(marble).At(time).Show().Spin(400).Hop({-60 + 80 * Scatter(i, 1), 100}, 105 + 35 * Scatter(i, 2), 1.5);
    }
    Glitter(take, night, kTips + 0.5, {-72, 0}, 52);
    for (const Toy* toy : {&shelf.squid, &shelf.ship}) take(toy->root).At(kTips + 0.5).Bob({0, -3}, 0.35).Sway(8, 0.7);
    take.Camera(0, {-36, 2}, 1).Camera(0.3, {-74, 4}, 1, 2.2).Shake(kTips + 0.45, 3, 0.3);
    take.Cue(0.5, "PlayShine")
        .Cue(kTeeters, "PlayTurnBowl")
        .Cue(kTips + 0.45, "PlayDropBowl")
        .Cue(kTips + 0.5, "PlayFallingMarbles");
    panel.Add("ending1_05", take.CueAtEnd("End"));
}

Panel& TheShelf(Film& film) {
    Panel& panel = film.AddPanel("scene02");
    PutBack(panel, panel.set.Group());
    // Two clips share this panel. The night group starts hidden so that ending1_02 shows the
    // evening; ending1_05 reveals it, and being added later it covers the evening, which stays in
    // place underneath.
    Mischief(panel, panel.set.Group({.hidden = true}));
    return panel;
}

Panel& Bedtime(Film& film) {
    constexpr double kSetsOff = 1.1;
    constexpr int kSteps = 5;
    // Five steps of 0.36 s carry her from 1.1 to 2.9, just before the door begins to close at 3.0.
    constexpr double kStepSeconds = 0.36;
    constexpr double kShuts = 3.1;
    Panel& panel = film.AddPanel("scene03");
    Take take = panel.Open(4.4);
    const Bedroom lit(panel.set, kHome.With("sky", "#6a4ab8").With("sky-low", "#ff9a7a").With("far", "#7a56b0"),
                      kWhite);
    const Person girl(panel.set, Role::girl, {.at = {4, 44}, .scale = 0.95});
    const Prop night = panel.set.Group({.hidden = true});
    const Bedroom dark(night, kHomeByNight, kMoonlit);

    Acting(take, girl)
        .Face("shut", "shout")
        .Strike({.back = {140, 30, 1.5}, .front = {140, 30, 1.5}, .nod = -8}, 0.4)
        .At(0.75)
        .Face("happy", "smile")
        .Look({2.5, 0}, 0.2)
        .Strike(kStand, 0.3)
        .At(kSetsOff)
        .Walk(kSteps, kStepSeconds);
    // The stretch of -1 mirrors her before she walks left. She is drawn over the door, so its
    // closing cannot cover her; the fade, done at kShuts, takes her out instead.
    take(girl.root)
        .At(0.85)
        .Stretch({-1, 1})
        .At(kSetsOff)
        .Move({-84, 27}, kSteps * kStepSeconds, Ease::linear)
        .At(kShuts - 0.2)
        .Fade(0, 0.2);
    // Cues fall in the middle of a step: 1.28, 1.64, 2.0, 2.36 and 2.72. The controller lowers the
    // volume and moves the pan left from one to the next.
    for (int step = 0; step < kSteps; ++step) take.Cue(kSetsOff + (step + 0.5) * kStepSeconds, "PlayStep");
    // A width of 0.15 stands for the open door seen nearly edge on. It is full again at 3.6, 0.1 s
    // before the dark room appears.
    take(lit.door).Stretch({0.15, 1}).At(kShuts - 0.1).Stretch({1, 1}, 0.6);
    take(night).At(kShuts + 0.6).Show();
    Twinkle(take, night, 4, kBowlInBedroom + Vec2{0, -12});
    take.Camera(0, {14, 2}, 1.05).Camera(kSetsOff, {-40, 0}, 1, 1.8).Camera(3.55, {24, -20}, 1.3, 0.75);
    take.Cue(0.8, "PlayTurn2").Cue(kShuts - 0.1, "PlayCreak").CueAtEnd("JumpToScene04");
    panel.Add("ending1_03", take);
    return panel;
}

// Every minigame's character hops by, in the order of the game's list.
void Parade(Take& take, const Prop& set, double y) {
    constexpr double kGap = 24;
    const Prop column = set.Group({.at = {80, y}});
    int place = 0;
    for (const auto& code : kMinigameCodes) {
        const Toy toy(column, code, 26, {.at = {place * kGap, 0}});
        // Odd places start one beat late, which is half of the two-beat sway, so neighbours lean
        // opposite ways.
        take(toy.root).At(place % 2 * kBeat).Orbit({0, 1.6}, kBeat, 0).Sway(7, 2 * kBeat);
        ++place;
    }
    // After the loop, place holds the number of toys. The travel includes the whole row, so the
    // last toy ends at x -84 whatever the count: with 10 toys it starts at 80 + 216 = 296 and
    // moves 380. A longer list makes the parade faster, as the time is fixed.
    take(column).Shift({-place * kGap - 140, 0}, kCreditsSeconds, Ease::linear);
}

Panel& NightSky(Film& film) {
    constexpr double kSkyward = -112;
    Panel& panel = film.AddPanel("scene04");
    panel.set.Add(kHomeByNight["sky"]);
    panel.set.Add(kHome["starfield"], {.at = {0, kSkyward}});
    panel.set.Add(kHome["starfield"], {.at = {0, kSkyward + 130}, .mirrored = true});
    const Prop moon = panel.set.Add(kHome["moon"], {.at = {42, kSkyward - 40}, .scale = 0.8});
    panel.set.Add(kHomeByNight["town"], {.at = {0, 4}});
    const Prop house = panel.set.Group({.at = {0, 14}, .scale = 0.55});
    house.Add(kHomeByNight.With("lit", "#24226a")["house-inside"]);
    // A lit interior over a dark one: hiding it at 0.6 puts the light out.
    const Prop window = house.Add(kHomeByNight["house-inside"]);
    house.Add(kHomeByNight["house"]);

    Take rise = panel.Open(5.2);
    rise(window).At(0.6).Hide();
    // Snores start 0.35 s apart and grow by 0.3. The first drifts from 0.8 to 2.8 but has faded
    // out by 2.7, so it is gone before it stops moving.
    for (int i = 0; i < 3; ++i) {
        const Prop snore = panel.set.Add(kProps["snore"], {.at = {8, 8}, .scale = 1 + 0.3 * i, .hidden = true});
        rise(snore)
            .At(0.8 + 0.35 * i)
            .Pop()
            .Shift({26, -56}, 2, Ease::linear)
            .Sway(14, 0.9)
            .At(2.2 + 0.35 * i)
            .Fade(0, 0.5);
    }
    rise(moon).Sway(5, 3.3);
    Glitter(rise, panel.set, 2.4, {0, kSkyward}, 56);
    rise.Camera(0, {0, 12}, 1.3).Camera(0, {0, 6}, 1, 1.3, Ease::out).Camera(1.3, {0, kSkyward}, 1, 1.7);
    rise.Cue(2.8, "ShowTitle").Cue(2.8, "PlayShine").Cue(4.9, "ActivateCreditsBG").CueAtEnd("JumpToScene04_2");
    panel.Add("ending1_04", rise);

    // This clip sets neither camera nor window, so it depends on carrying on from where rise
    // ended: high in the sky, with the light out.
    Take credits = rise.Continued(kCreditsSeconds + 0.4);
    credits(moon).Shift({0, -50}, 0.5, Ease::inBack);
    const Prop clouds = panel.set.Group({.at = {0, kSkyward + 90}, .hidden = true});
    credits(clouds).Show().Shift({0, -36}, 0.6, Ease::out);
    credits(clouds.Add(kHome["waves"], {.at = {8, -5}, .tint = Color::Hex(0x5a50b0)})).Bob({10, 0}, 6.6);
    // Added between the two wave layers, so the toys pass in front of one and behind the other.
    Parade(credits, clouds, 0);
    credits(clouds.Add(kHome["waves"], {.at = {0, 4}, .tint = Color::Hex(0x8a80d8)})).Bob({-10, 0}, 6.6);
    credits.Cue(0, "HideTitle").Cue(0, "PlayCreditsMusic").Cue(0, "StartCredits");
    credits.Cue(kCreditsSeconds, "EndCredits").CueAtEnd("JumpToScene05");
    panel.Add("ending1_04_2", credits);
    return panel;
}

// Bunting across the night.
Panel& CreditsBackdrop(Film& film) {
    Panel& panel = film.AddPanel("creditsBG", Panel::Kind::overlay);
    // The backdrop starts 0.3 s before the first scene04 clip ends, and the credits clip takes
    // 23.8 s, so it is needed for 24.1 s; its 24.4 s cover that. JumpToScene05 sends it out, so it
    // needs no closing cue.
    Take take = panel.Open(kCreditsSeconds + 1);
    for (const double x : {-61, 0}) {
        const Prop bunting = panel.set.Add(kHome["bunting"], {.at = {x, -80}, .scale = 0.76});
        take(bunting).Move({x, -61.5}, 0.4, Ease::outBack).Bob({0, 0.4}, 2 * kBeat);
    }
    panel.Add("creditsBG", take);
    return panel;
}

Ending1CreditsController& Credits(Object& film, int order) {
    Object& title = film.Spawn({.name = "title", .active = false});
    title.Add<SpriteRenderer>({.sprite = Sheet{"shell/logo"}["logo"], .order = order, .shadow = DropShadow{}});
    AddClip(title, {.length = 0.6f, .tracks = {track::Size(title, {{0, 0}, {0.6f, 0.9f, Ease::outBack}})}});

    Object& elements = film.Spawn({.name = "creditsElements", .position = ToWorld({0, -9}), .active = false});
    auto& pages = elements.Add<SET_CreditsController>(order);
    AddClip(elements, {.length = 0.3f, .tracks = {track::Size(elements, {{0, 0}, {0.3f, 0.9f, Ease::outBack}})}});
    // The component sits on the film's object and not on elements, which starts inactive and is
    // hidden again by EndCredits, so its timer does not depend on whether the pages show.
    return film.Add<Ending1CreditsController>(pages, elements, title);
}

}  // namespace

void BuildEnding1(Object& scene) {
    auto& film = AddFilm<Ending1Controller>(scene);
    film.scene01 = &LastMarble(film);
    film.scene02 = &TheShelf(film);
    film.scene03 = &Bedtime(film);
    film.scene04 = &NightSky(film);
    film.creditsBG = &CreditsBackdrop(film);
    // Has to be set before playback: the title and credits handlers bound in the constructor use
    // the pointer without a null check.
    film.creditsController = &Credits(film.object(), kCreditsOrder);
}

}  // namespace zomilo::film
