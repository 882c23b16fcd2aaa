// A suitor kneels and opens a little box. What is in it earns him a wedding or a slap.

#include "story/film/cast.h"
#include "story/film/effects.h"
#include "story/proposal/controller.h"
#include "story/scenes.h"

namespace zomilo::film {
namespace {

const Sheet kArt{"story/proposal/art"};

constexpr Palette kBlush{Color::Hex(0xff7fa8), Color::Hex(0xffa0c0)};
constexpr Palette kVelvet{Color::Hex(0x4a2a80), Color::Hex(0x64409e)};
constexpr Palette kFury{Color::Hex(0x5a1838), Color::Hex(0x8f2444)};

constexpr Placing kCloseUp{.at = {0, 106}, .scale = 2.6, .mirrored = true};
constexpr Pose kKneel{
    .back = {-60, -15, 1.7}, .front = {65, 20}, .lean = 4, .nod = -10, .backLeg = -75, .frontLeg = 50, .drop = 6};

Panel& Suitor(Film& film) {
    Panel& panel = film.AddPanel("scene01");
    Take take = panel.FadeIn(1.4);
    panel.set.Add(kArt["park"], {.at = {24, -8}, .scale = 1.3});
    const Person suitor(panel.set, Role::suitor, {.at = {-4, 74}, .scale = 2.1});
    Acting(take, suitor)
        .Strike({.back = {20, -60}, .front = {40, -150}})
        .Face("ahead", "wobble")
        .Look({2, 0})
        .At(0.9)
        .Blink();
    take(suitor.root).Bob({0.4, 0}, 0.09);
    Emote(take, suitor.head, 0.3, "sweat", {.at = {-15, -4}, .scale = 0.8}, 1.2);
    const Prop heart = suitor.hips.Add(kProps["heart"], {.at = {-3, -6}, .scale = 0.6});
    for (const double beat : {0.2, 0.8}) {
        take(heart).At(beat).Pulse(0.4, 0.22, 0.44);
        take.Cue(beat, "PlayHeart");
    }
    take.Camera(0, {0, -3}, 1.1, 1.5, Ease::linear).CueAtEnd("ShowGirl");
    panel.Add("action", take);
    return panel;
}

Panel& Sweetheart(Film& film) {
    Panel& panel = film.AddPanel("scene02");
    Take take = panel.Open(1.3);
    panel.set.Add(kArt["park"], {.at = {-24, -8}, .scale = 1.3});
    const Person sweetheart(panel.set, Role::sweetheart, {.at = {4, 74}, .scale = 2.1, .mirrored = true});
    Acting(take, sweetheart)
        .Strike({.back = {15, -60}, .front = {15, -60}})
        .Face("back", "smile")
        .Look({-2.5, -1})
        .At(0.35)
        .Face("ahead", "smile")
        .Blink()
        .Look({2, 0}, 0.25)
        .Strike({.back = {15, -60}, .front = {15, -60}, .nod = 9}, 0.3)
        .At(0.85)
        .Face("happy", "smile");
    Glitter(take, panel.set, 0.3, {0, -8}, 48);
    take.Camera(0, {0, -3}, 1.1, 1.4, Ease::linear).CueAtEnd("Proposal");
    panel.Add("action", take);
    return panel;
}

Panel& Kneeling(Film& film) {
    Panel& panel = film.AddPanel("scene03");
    Take take = panel.Open(1.5);
    panel.set.Add(kArt["park"]);
    GroundShadow(panel.set, {-22, 47});
    GroundShadow(panel.set, {24, 47});
    const Person suitor(panel.set, Role::suitor, {.at = {-22, 46}, .scale = 1.1});
    const Person sweetheart(panel.set, Role::sweetheart, {.at = {24, 46}, .scale = 1.1, .mirrored = true});
    Acting(take, suitor)
        .Face("ahead", "flat")
        .Look({2.5, 0})
        .At(0.2)
        .Strike(kKneel, 0.35, Ease::outBack)
        .Face("up", "smile");
    take(panel.set.Add(kArt["box-shut"], {.at = {0, 30}, .scale = 0.26, .hidden = true})).At(0.5).Pop();
    Acting(take, sweetheart)
        .Face("ahead", "smile")
        .Look({2.5, 0})
        .At(0.7)
        .Face("wide", "o")
        .Strike(kGasp, 0.2, Ease::outBack);
    Emote(take, sweetheart.head, 0.7, "alarm", {.at = {0, -17}, .scale = 0.8}, 0.9);
    take.Camera(0.2, {0, 12}, 1.25, 1.3).Cue(0.5, "PlayHeart").CueAtEnd("OpeningBox1");
    panel.Add("action", take);
    return panel;
}

Panel& TheBox(ProposalController& film) {
    Panel& panel = film.AddPanel("scene04");
    Take ajar = panel.Open(1.1);
    const Prop rays = Sunburst(ajar, panel.set, kVelvet);
    const Prop hands = panel.set.Add(kArt["palms"], {.at = {0, 34}, .scale = 1.4});
    const Prop lidOpen = hands.Add(kArt["lid-open"], {.at = {0, -19}, .hidden = true});
    const Prop light = hands.Add(kProps["glow"], {.at = {0, -22}, .tint = Color::Hex(0xfff3b0)});
    const Prop gift = film.number = hands.Add({}, {.at = {0, -22}, .scale = 1.3, .hidden = true});
    gift.renderer()->shadow = DropShadow{};
    hands.Add(kArt["box"]);
    const Prop lid = hands.Add(kArt["lid"], {.at = {0, -19}});

    ajar(hands).Bob({0.4, 0}, 0.1);
    ajar(lid).At(0.3).Shift({0, -4}, 0.7).Turn(-5, 0.7);
    ajar(light).Scale(0).At(0.3).Scale(1.2, 0.7);
    ajar.Camera(0, {0, 4}, 1.2, 1.2, Ease::linear).Cue(0.2, "PlayHeart").CueAtEnd("GirlReaction");
    panel.Add("action1", ajar);

    Take open = panel.Open(1.5);
    open(rays).Spin(kRaysSpin);
    open(lid).At(0.1).Stretch({1, 0}, 0.12, Ease::in).At(0.22).Hide();
    open(lidOpen).At(0.22).Show().Stretch({1, 0}).Stretch({1, 1}, 0.25, Ease::outBack);
    open(gift).At(0.3).Pop(0.3).Shift({0, -14}, 0.4, Ease::outBack).At(0.7).Sway(6, 0.8);
    Glitter(open, panel.set, 0.3, {0, -16}, 44);
    open.Flash(0.22, 0.3).Camera(0, {0, 0}, 1).Cue(0.1, "PlayReveal").CueAtEnd("GirlResult");
    panel.Add("action2", open);
    return panel;
}

Panel& HerFace(Film& film) {
    Panel& panel = film.AddPanel("scene05");
    const Prop wall = panel.set.Add(kProps["flat"]);
    const Prop rays = panel.set.Add(kProps["rays"]);
    const Person sweetheart(panel.set, Role::sweetheart, kCloseUp);
    const auto open = [&](double seconds, const Palette& palette) {
        Take take = panel.Open(seconds);
        take(wall).Tint(palette.base);
        take(rays).Tint(palette.light).Spin(kRaysSpin);
        Acting(take, sweetheart).Look({1.5, 0.5}).Strike(kGasp);
        return take;
    };

    Take hope = open(1, kVelvet);
    Acting(hope, sweetheart).Face("stars", "o");
    hope(sweetheart.eyes).Pulse(0.04, 0.2);
    hope.Camera(0, {0, 0}, 1.15, 1.1, Ease::linear).Cue(0.2, "PlayHeart").CueAtEnd("OpeningBox2");
    panel.Add("action1", hope);

    Take joy = open(1.2, kBlush);
    Acting(joy, sweetheart).Face("hearts", "grin").At(0.5).Face("tears", "grin");
    joy(sweetheart.neck).Sway(7, 0.6);
    Hearts(joy, panel.set, 0, {0, 0}, 50);
    joy.Camera(0, {0, 0}, 1).CueAtEnd("Wedding");
    panel.Add("action2", joy);

    Take fury = open(1.2, kFury);
    Acting(fury, sweetheart)
        .Face("bored", "flat")
        .At(0.45)
        .Face("glare", "teeth")
        .Strike({.back = {40, 110}, .front = {40, 110}}, 0.15);
    fury(sweetheart.head).At(0.45).Tint(Color::Hex(0xffc8c0), 0.4).Bob({0.3, 0}, 0.07);
    Emote(fury, sweetheart.head, 0.45, "anger", {.at = {-5, -4}, .scale = 0.55}, 1);
    for (const double way : {-1, 1})
        Puff(fury, sweetheart.head, 0.7, {.at = {16 * way, 0}, .scale = 0.5}, {12 * way, -12});
    fury.Camera(0, {0, 0}, 1).Shake(0.45, 1.5, 0.7).CueAtEnd("Slap");
    panel.Add("action3", fury);
    return panel;
}

Panel& Wedding(ProposalController& film) {
    Panel& panel = film.AddPanel("scene07");
    Take take = panel.Open(kVerdictSeconds);
    Sunburst(take, panel.set, kTriumph);
    panel.set.Add(kArt["lawn"], {.at = {0, 36}});
    panel.set.Add(kArt["arch"], {.at = {0, 46}});
    for (const double way : {-1, 1})
        take(panel.set.Add(kArt["bell"], {.at = {5 * way, -50}, .turn = -16 * way})).Sway(22, 0.75);
    for (const Role role : {Role::suitor, Role::bride}) {
        const double way = role == Role::suitor ? -1 : 1;
        const Person person(panel.set, role, {.at = {18 * way, 54}, .scale = 1.2, .mirrored = way > 0});
        Acting(take, person)
            .Face("happy", "grin")
            .Look({1, 0})
            .Strike({.back = {128, 22, 1.6}, .front = {40, 10}, .nod = 5});
        take(person.back.elbow).Sway(22, 0.375);
        take(person.root).Bob({0, 1}, 0.375).Sway(3, 0.75);
    }
    Hearts(take, panel.set, 0.1, {0, -8}, 8);
    film.confetti = Confetti(panel.set);
    take.Camera(0, {0, 10}, 1.3).Camera(0, {0, 0}, 1, 0.9, Ease::out).Cue(0, "PlayWedding").Cue(0, "Confetti");
    panel.Add("action", take.CueAtEnd("EndFade"));
    return panel;
}

Panel& Slap(Film& film) {
    constexpr double kSlap = 0.35;
    Panel& panel = film.AddPanel("scene09");
    Take take = panel.Open(kVerdictSeconds + 0.2);
    panel.set.Add(kArt["park"], {.tint = kGloom});
    const Person suitor(panel.set, Role::suitor, {.at = {-16, 52}, .scale = 1.35});
    const Person sweetheart(panel.set, Role::sweetheart, {.at = {26, 52}, .scale = 1.35, .mirrored = true});

    Acting(take, sweetheart)
        .Face("glare", "shout")
        .Look({2.5, 0})
        .Strike({.front = {170, 30, 1.8}, .lean = -10})
        .At(kSlap - 0.07)
        .Strike({.front = {95, 0, 1.8}, .lean = 12}, 0.07)
        .At(0.9)
        .Face("shut", "frown")
        .Strike({.nod = -12}, 0.15)
        .At(1.05)
        .Walk(8, 0.2);
    take(sweetheart.root).At(0.95).Stretch({-1, 1}).At(1.05).Move({95, 52}, 1.6, Ease::linear);
    Acting(take, suitor)
        .Face("wide", "o")
        .Look({2.5, 0})
        .Strike(kKneel)
        .At(kSlap)
        .Face("dizzy", "wobble")
        .Look({-2, 0})
        .Strike(kSit, 0.4)
        .At(1.5)
        .Face("sad", "frown")
        .Look({0, 1}, 0.3);
    take(suitor.root).At(kSlap).Hop({-26, 52}, 14, 0.45).At(0.8).Squash(0.15);
    take(suitor.head).At(kSlap).Turn(-720, 0.6, Ease::out);
    take(suitor.face.Add(kArt["handprint"], {.at = {9, 5.5}, .hidden = true})).At(kSlap).Show();
    Pow(take, panel.set, kSlap, {-2, 10}, 1.2);
    take(panel.set.Add(kArt["broken-heart"], {.at = {12, 6}, .scale = 1.8, .hidden = true}))
        .At(1.3)
        .Pop()
        .Shift({0, 30}, 1.8, Ease::in);
    RainCloud(take, panel.set, 1, {-26, -34});
    take.Shake(kSlap, 3.5, 0.3).Cue(kSlap, "PlaySlap");
    panel.Add("action", take.CueAtEnd("EndFade"));
    return panel;
}

}  // namespace

void BuildProposal(Object& scene) {
    auto& film = AddFilm<ProposalController>(scene);
    film.scene01 = &Suitor(film);
    film.scene02 = &Sweetheart(film);
    film.scene03 = &Kneeling(film);
    film.scene04 = &TheBox(film);
    film.scene05 = &HerFace(film);
    film.scene07 = &Wedding(film);
    film.scene09 = &Slap(film);
    film.scene00 = &film.AddFade();
    film.scene00->Add("action", film.scene00->Open(0).CueAtEnd("ShowGuy"));
}

}  // namespace zomilo::film
