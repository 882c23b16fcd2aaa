// The pitcher throws the ball into space. It comes back as a fireball, and the batter has one swing at it.

#include "story/baseball/controller.h"
#include "story/film/cast.h"
#include "story/film/effects.h"
#include "story/scenes.h"

namespace zomilo::film {
namespace {

const Sheet kArt{"story/baseball/art"};
const Sheet kSky{"story/home"};

constexpr Palette kHeat{Color::Hex(0xd9382b), Color::Hex(0xff6a2b)};
constexpr Color kSoot = Color::Hex(0x8a84a8);
constexpr Color kSmoke = Color::Hex(0xbcb6d6);

constexpr Pose kReady{
    .back = {70, 110}, .front = {-55, -60, 1.5}, .lean = -4, .nod = -6, .backLeg = -20, .frontLeg = 22, .drop = 1};
// Ends the wait in AtThePlate and opens Swing, so the batter does not jump at the cut.
constexpr Pose kWoundUp{
    .back = {95, 80}, .front = {-75, -45, 1.8}, .lean = -14, .nod = 4, .backLeg = -10, .frontLeg = 60};
constexpr Pose kSwung{
    .back = {-70, -25, 1.8}, .front = {80, 25}, .lean = 10, .nod = -10, .backLeg = -36, .frontLeg = 26, .drop = 2};

// The ball has a mind of its own, and it is on the pitcher's side.
struct Ball {
    Ball(const Prop& parent, const Placing& placing)
        : root(parent.Group(placing)),
          fire(root.Add(kArt["comet"], {.hidden = true})),
          hide(root.Add(kArt["ball"])),
          eyes(hide.Add(Eyes("glare"), {.at = {0, -1}, .scale = 0.62})) {}

    // Clips that open with the ball already alight pass 0; Orbit passes the moment it ignites.
    void Burn(Take& take, double time) const { take(fire).At(time).Pop(0.2).Pulse(0.06, 0.11).Sway(3, 0.17); }

    // The order matters, as each is built from an earlier one. Fire and hide hang on the root, and
    // the eyes on the hide: moving the root takes everything along, while stretching the hide
    // takes the eyes but leaves the fire alone.
    Prop root, fire, hide, eyes;
};

// The bat hangs on the back hand, so a change of pose already swings it, and turns given to the
// bat come on top. Each panel builds its own batter, hence the separate number names.
struct Batter {
    Batter(FightFilm& film, const Prop& parent, std::string_view numberName, const Placing& placing)
        : person(parent, Role::batter, placing), bat(person.back.hand.Add(kArt["bat"], {.turn = -35})) {
        film.AddNumber(person.hips, Side::good, numberName, {.at = {0, -3.5}, .scale = 0.52});
    }

    Person person;
    Prop bat;
};

Panel& Pitch(FightFilm& film) {
    constexpr double kWindsUp = 1.4;
    // The windmill fills the time from kWindsUp + 0.2 to here: 1080 degrees in 0.9 s, or 1200 a
    // second. Keep the two constants more than 0.2 apart, or that division meets zero.
    constexpr double kThrows = 2.5;
    Panel& panel = film.AddPanel("scene01");
    Take take = panel.FadeIn(3.1);
    panel.set.Add(kArt["ballpark"]);
    GroundShadow(panel.set, {0, 47}, 1.3);
    const Person pitcher(panel.set, Role::pitcher, {.at = {0, 46}, .scale = 1.4, .mirrored = true});
    // Mirrored a second time, inside the mirrored pitcher, so that the number reads the right way
    // round.
    film.AddNumber(pitcher.hips, Side::bad, "numberBad1", {.at = {0, -3.5}, .scale = 0.52, .mirrored = true});
    pitcher.back.hand.Add(kArt["mitt"]);
    // This ball belongs to the hand. At kThrows it is hidden and the free one below appears, since
    // a ball under the arm could not leave it.
    const Prop held = pitcher.front.hand.Add(kArt["ball"], {.at = {0, 3}, .scale = 0.42});

    Acting(take, pitcher)
        .Strike({.back = {40, -10}, .front = {60, 70}, .backLeg = -12, .frontLeg = 12})
        .Face("glare", "smirk")
        .Look({2, 0})
        .At(0.8)
        .Face("glare", "sneer")
        .At(kWindsUp)
        .Face("strain", "teeth")
        .Strike({.back = {80, 30}, .front = {60, 0, 1.5}, .lean = -14, .frontLeg = 85}, 0.25)
        .At(kThrows)
        .Face("up", "shout")
        .Look({1, -2}, 0.1)
        .Strike({.back = {40, -30}, .front = {160, 10, 2.6}, .lean = 4, .nod = -14, .backLeg = -30, .frontLeg = 10},
                0.1, Ease::outBack);
    take(held).At(0.15).Hop({0, 3}, -9, 0.45).At(0.8).Squash(0.45).At(kThrows).Hide();
    // The windmill: three whole turns on top of the pose.
    take(pitcher.front.shoulder).At(kWindsUp + 0.2).Spin(-1080 / (kThrows - kWindsUp - 0.2), kThrows - kWindsUp - 0.2);
    // Hangs on the shoulder, so the windmill carries it round. It appears 0.1 s after the spin
    // starts and goes with the throw.
    take(pitcher.front.shoulder.Add(kArt["swoosh"], {.scale = 0.6, .turn = 90, .hidden = true}))
        .At(kWindsUp + 0.3)
        .Show()
        .At(kThrows)
        .Hide();

    const Ball ball(panel.set, {.at = {-22, -24}, .scale = 0.6, .hidden = true});
    take(ball.root).At(kThrows).Show().Stretch({0.75, 1.4}).Move({-8, -100}, 0.9, Ease::out);
    Ripple(take, panel.set, kThrows, {-18, -20}, 2);
    Puff(take, panel.set, kThrows, {.at = {0, 46}, .scale = 2, .tint = kDust});
    take.Camera(0, {0, 2}, 1).Camera(0.2, {-4, 8}, 1.4, 0.6).Camera(kWindsUp, {0, 4}, 1.1, 0.4);
    // Starts 0.05 s after the throw, so that the ball leaves first and the camera chases it.
    take.Camera(kThrows + 0.05, {-4, -68}, 1.1, 0.55).Shake(kThrows, 2, 0.2);
    take.Cue(0, "PlayAmbience").Cue(0.8, "PlayBallSquish");
    // One whoosh for each turn of the windmill: at 1200 degrees a second a turn takes 0.3 s, so
    // they fall at 1.6, 1.9 and 2.2. These times are written out and do not follow the constants.
    take.Cue(1.6, "PlayPlayWhoosh1").Cue(1.9, "PlayPlayWhoosh2").Cue(2.2, "PlayPlayWhoosh1");
    take.Cue(kThrows, "PlayBallThrow").CueAtEnd("ShowScene04");
    panel.Add("action", take);
    return panel;
}

Panel& Orbit(Film& film) {
    constexpr double kTop = 1.1;
    constexpr double kIgnites = 1.9;
    // Heights grow downwards, so space lies at a negative one. The sky, the ball's summit and the
    // camera's stop are all placed from this value and move with it.
    constexpr double kSpace = -210;
    Panel& panel = film.AddPanel("scene04");
    Take take = panel.Open(2.7);
    panel.set.Add(kArt["heights"]);
    // The clouds climb from 40 to -80 in steps of 24 and shrink from 1.3 to 0.7.
    for (int i = 0; i < 6; ++i) {
        panel.set.Add(
            kProps["cloud"],
            {.at = {50 * Scatter(i, 1), 40 - 24 * i}, .scale = 1.3 - 0.12 * i, .tint = kWhite.WithAlpha(220)});
    }
    panel.set.Add(kSky["starfield"], {.at = {0, kSpace}});
    panel.set.Add(kSky["moon"], {.at = {36, kSpace - 14}, .scale = 1.1});
    panel.set.Add(kSky["planet"], {.at = {-38, kSpace + 18}, .scale = 0.6});

    const Ball ball(panel.set, {.at = {0, 50}, .scale = 1.5});
    take(ball.root).Move({0, kSpace}, kTop, Ease::out).At(kIgnites).Move({0, -10}, 0.9, Ease::in);
    take(ball.hide).Stretch({0.8, 1.25}).Scale(1, kTop).At(kTop).Sway(10, 0.8, 0.8);
    // The glare returns 0.25 s before the fire, so the change of mood comes first and the flames
    // follow from it.
    take(ball.eyes).Wear(Eyes("strain")).At(kTop - 0.2).Wear(Eyes("stars")).At(kIgnites - 0.25).Wear(Eyes("glare"));
    ball.Burn(take, kIgnites);
    Twinkle(take, panel.set, kTop, {-26, kSpace - 24});
    // The camera shares the ball's times and easing, so both reach space together. On the way down
    // it aims at -50 while the ball goes to -10, which lets the ball pull ahead.
    take.Camera(0, {0, 10}, 1).Camera(0, {0, kSpace}, 1, kTop, Ease::out).Camera(kIgnites, {0, -50}, 1, 0.9, Ease::in);
    take.Cue(0, "PlayBallAscending").Cue(kTop - 0.2, "PlaySpace").Cue(kIgnites, "PlayBurning").CueAtEnd("ShowScene05");
    panel.Add("action", take);
    return panel;
}

// This panel plays twice: first the wait, then, after a lost duel, the aftermath. Scene06 lies
// between them, so the second take opens afresh and sets the ball, park and crater itself.
Panel& AtThePlate(FightFilm& film) {
    Panel& panel = film.AddPanel("scene05");
    const Prop park = panel.set.Add(kArt["ballpark"], {.mirrored = true});
    panel.set.Add(kArt["plate"], {.at = {24, 50}});
    const Prop crater = panel.set.Add(kArt["crater"], {.at = {4, 47}, .scale = 1.2, .hidden = true});
    GroundShadow(panel.set, {-6, 47}, 1.3);
    const Batter batter(film, panel.set, "numberGood1", {.at = {-6, 46}, .scale = 1.4});
    const Person& person = batter.person;

    Take wait = panel.Open(1.9);
    const Ball ball(panel.set, {.at = {54, -52}, .scale = 0.2, .turn = 35});
    ball.Burn(wait, 0);
    // The approach is given 2 s in a take of 1.9, so the cut comes while the ball is still on its
    // way.
    wait(ball.root).Move({38, -26}, 2, Ease::in).Scale(5, 2, Ease::in);
    // Half a second in, the park begins to redden, and it reaches full colour as the take ends:
    // 0.5 + 1.4 = 1.9.
    wait(park).At(0.5).Tint(Color::Hex(0xffc8c0), 1.4);
    Acting(wait, person)
        .Strike(kReady)
        .Face("ahead", "smile")
        .Look({2, 0})
        .At(0.45)
        .Face("wide", "o")
        .Look({2.5, -1.5}, 0.15)
        .At(1.25)
        .Face("glare", "teeth")
        .Strike(kWoundUp, 0.5);
    wait(batter.bat).Sway(9, 0.4);
    // Timed with the wide eyes at 0.45.
    Emote(wait, person.head, 0.45, "alarm", {.at = {19, -9}, .scale = 0.8, .turn = 20}, 0.7);
    wait.Camera(0, {0, 8}, 1.25).Camera(0.4, {2, 0}, 1, 0.4).Shake(1, 1, 1);
    wait.Cue(0, "PlayBallFalling").CueAtEnd("ShowScene06");
    panel.Add("action1", wait);

    Take missed = panel.Open(kVerdictSeconds + 0.3);
    missed(ball.root).Hide();
    missed(park).Tint(kGloom);
    missed(crater).Show();
    missed(batter.bat).Tint(kSoot);
    SeeStars(missed, person.head, 0.4);
    Acting(missed, person)
        .Strike(kReady)
        .Face("dizzy", "wobble")
        .Look({0, 0})
        .At(1.5)
        .Face("sad", "frown")
        .Strike(kSit, 0.25, Ease::in);
    // Flattens the burnt bat to nothing by 1.35, before the batter sits down at 1.5 with empty
    // hands.
    missed(batter.bat).At(1).Stretch({1, 0}, 0.35, Ease::in);
    // The hat starts 90 units up and lands at 1.2 + 0.55 = 1.75, just as the batter has finished
    // sitting down. A turn of 375 is one full round and 15 degrees more, so it ends up askew.
    missed(person.hat).Shift({0, -90}).At(1.2).Shift({2, 0}, 0.55, Ease::in).Turn(375, 0.55);
    missed(person.neck).Sway(8, 0.75);
    const Prop winner = panel.set.Group({.at = {36, 34}, .hidden = true});
    missed(winner.Add(kProps["flame"], {.at = {0, 2}, .scale = 1.6})).Pulse(0.1, 0.2);
    film.AddNumber(winner, Side::bad, "numberWinner", {.scale = 0.9});
    missed(winner).Show().At(0.6).Bob({0, 2}, 0.35);
    // A ring of smoke rolls out from the crater.
    for (int i = 0; i < 7; ++i) {
        // Seven puffs share the half circle from 180 to 360 degrees. They start from 0.12 to 0.3
        // s, drift outwards along their own heading and alternate between two greys.
        const Vec2 way = Heading(180 + 30 * float(i));
        const Placing placing{.at = Vec2{4, 42} + way * Vec2{30, 40}, .scale = 2.4, .tint = i % 2 ? kSoot : kSmoke};
        Puff(missed, panel.set, 0.12 + 0.03 * i, placing, way * 11.0f);
    }
    Pow(missed, panel.set, 0, {10, 20}, 5);
    missed.Flash(0, 0.25).Shake(0, 5, 0.7).Camera(0, {0, 0}, 1).Camera(0.6, {6, 14}, 1.2, 1.6).Cue(0, "PlayExplosion");
    panel.Add("action2", missed.CueAtEnd("EndFade"));
    return panel;
}

Panel& Swing(FightFilm& film) {
    Panel& panel = film.AddPanel("scene06");
    // Two backdrops share the panel. The swing plays before the heat, and a hit swaps it for the
    // glory, hidden until then.
    const Prop heat = panel.set.Group();
    Take swing = panel.Open(1.3);
    Sunburst(swing, heat, kHeat, {30, 0});
    FocusLines(swing, heat, kWhite.WithAlpha(170));
    const Prop glory = panel.set.Group({.hidden = true});
    const Prop gloryRays = Sunburst(swing, glory, kTriumph);
    const Batter batter(film, panel.set, "numberGood2", {.at = {-22, 44}, .scale = 1.4});
    const Person& person = batter.person;
    const Ball ball(panel.set, {.at = {62, -56}, .scale = 1.15, .turn = 30});

    // Time all but stops as bat and ball close in.
    Acting(swing, person)
        .Strike(kWoundUp)
        .Face("glare", "teeth")
        .Look({2.5, -0.5})
        .At(0.35)
        .Face("glare", "shout")
        .Strike(kSwung, 0.2, Ease::in);
    // The quick turn runs with the arms, from 0.35 to 0.55. The bat then creeps back 5 degrees for
    // the remaining 0.75 s, up to the end of the take at 1.3, so it does not freeze.
    swing(batter.bat).At(0.35).Turn(45, 0.2).At(0.55).Turn(-5, 0.75, Ease::linear);
    ball.Burn(swing, 0);
    swing(ball.root).Move({34, 0}, 1.3, Ease::out);
    swing.Camera(0, {0, 0}, 1).Camera(0.5, {-2, 4}, 1.15, 0.8).Shake(0, 0.7, 1.3);
    swing.Cue(0.1, "PlaySwing").CueAtEnd("ShowFinalScene");
    panel.Add("action1", swing);

    constexpr double kGone = 0.9;
    // Unlike a miss, a hit follows in the same panel, so this take carries on from where the swing
    // stopped.
    Take hit = swing.Continued(kVerdictSeconds + 0.4);
    // Sunburst was given the swing take, so the rays need their spin again for this one.
    hit(gloryRays).Spin(kRaysSpin);
    hit(heat).Hide();
    hit(glory).Show();
    hit(ball.fire).Hide();
    hit(ball.eyes).Wear(Eyes("dizzy"));
    // After the squash the ball flies off and shrinks to nothing by kGone, at the spot where the
    // twinkle appears.
    hit(ball.root)
        .Squash(0.4)
        .Spin(900)
        .At(0.12)
        .Move({44, -44}, kGone - 0.12, Ease::out)
        .Scale(0, kGone - 0.12, Ease::out);
    Pow(hit, panel.set, 0, {32, 8}, 1.8);
    Ripple(hit, panel.set, 0.05, {32, 8}, 4);
    Twinkle(hit, panel.set, kGone, {44, -44}, 2);
    hit(batter.bat).At(0.1).Turn(-90, 0.3, Ease::out).At(kGone).Turn(20, 0.3);
    Acting(hit, person)
        .At(0.3)
        .Face("up", "o")
        .At(kGone)
        .Face("happy", "grin")
        .Look({0, 0}, 0.2)
        .Strike(kCheer, 0.25, Ease::outBack);
    // A hop of 0.45 and a squash of 0.1 fill the step of 0.55, so the jumps join without a gap, at
    // 0.9, 1.45, 2 and on while the take has time left. The first carries the batter from (-22,
    // 44) to (0, 54); later ones stay there.
    Motion jumps = hit(person.root);
    for (double time = kGone; hit.Remaining(time) > 0; time += 0.55)
        jumps.At(time).Hop({0, 54}, 12, 0.45).At(time + 0.45).Squash(0.1);
    hit(Confetti(panel.set)).At(kGone - 0.4).Show();
    hit.Flash(0, 0.2).Shake(0, 4, 0.35).Camera(0.1, {0, 0}, 1, 0.4, Ease::out);
    hit.Cue(0, "PlayBallHit").Cue(kGone, "PlayShine").Cue(kGone, "PlayAmbience");
    panel.Add("action2", hit.CueAtEnd("EndFade"));
    return panel;
}

}  // namespace

// The controller has to exist first, because the panels are added to it. Its panel pointers must
// be set before the film starts, as the states play their clips through them.
void BuildBaseball(Object& scene) {
    auto& film = AddFilm<BaseballController>(scene);
    film.scene01 = &Pitch(film);
    film.scene04 = &Orbit(film);
    film.scene05 = &AtThePlate(film);
    film.scene06 = &Swing(film);
    film.scene00 = &film.AddFade();
}

}  // namespace zomilo::film
