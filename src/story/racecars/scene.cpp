// Two cars race side by side and trade paint, until one of them is shoved off the road.

#include "story/film/cast.h"
#include "story/film/effects.h"
#include "story/racecars/controller.h"
#include "story/scenes.h"

namespace zomilo::film {
namespace {

const Sheet kArt{"story/racecars/art"};

constexpr double kRoadTop = -4;
constexpr double kFarLane = 22;
constexpr double kNearLane = 48;
constexpr double kSpeed = 230;  // units a second
// The grandstand is further away, so it passes more slowly.
constexpr double kStandParallax = 0.45;
constexpr Color kSmoke = Color::Hex(0x8a84a8);

// The race's beats, in seconds.
constexpr double kGo = 2;
constexpr double kAtSpeed = 3;
constexpr double kFirstBump = 4.3;
constexpr double kLastBump = 6.2;
constexpr double kRaceSeconds = 7.3;

constexpr Pose kDrive{.back = {-55, -15, 1.3}, .front = {60, 15}, .lean = 8};

// Its root is on the road, between the wheels.
struct Car {
    Car(const Prop& parent, Side side, const Placing& placing)
        : root(parent.Group(placing)),
          shadow(GroundShadow(root, {0, -1}, 2.1)),
          exhaust(root.Group({.at = {-34, -9}})),
          dust(root.Group({.at = {-22, -2}})),
          body(root.Group()),
          driver(body, side == Side::good ? Role::driver : Role::rivalDriver, {.at = {-5, -7}, .scale = 0.72}) {
        const Sheet sheet = side == Side::good ? kArt : kArt.Skin(1);
        body.Add(sheet["car"]);
        rearWheel = root.Add(sheet["wheel"], {.at = {-19, -7.5}, .scale = 1.1});
        frontWheel = root.Add(sheet["wheel"], {.at = {19, -6.5}, .scale = 0.95});
    }

    void Roll(Take& take, double from) const {
        take(rearWheel).At(from).Spin(1300);
        take(frontWheel).At(from).Spin(1500);
    }

    Prop root, shadow, exhaust, dust, body;
    Person driver;
    Prop rearWheel, frontWheel;
};

void WearNumber(FightFilm& film, const Car& car, Side side, std::string_view name) {
    film.AddNumber(car.body, side, name, {.at = {0, -11}, .scale = 0.72});
}

struct Circuit {
    Circuit(const Prop& set, int tiles, Color tint = kWhite) {
        set.Add(kArt["sky"], {.tint = tint});
        stand = Row(set, kArt["stand"], tiles, {.at = {0, kRoadTop - 2}, .tint = tint});
        road = Row(set, kArt["road"], tiles, {.at = {0, kRoadTop}, .tint = tint});
    }

    // Slides the scenery by so far, counted from the start of the take.
    void Pass(Take& take, double time, double distance, double seconds, Ease ease) const {
        take(road).At(time).Shift({-distance, 0}, seconds, ease);
        take(stand).At(time).Shift({-distance * kStandParallax, 0}, seconds, ease);
    }

    Prop stand, road;
};

ParticleSystem& AddCloud(const Prop& emitter, Color colour) {
    return emitter.Emit({.sprites = {kProps["puff"]},
                         .rate = 16,
                         .direction = {160, 182},
                         .speed = {3, 6},
                         .lifetime = {0.3f, 0.55f},
                         .size = {0.45f, 0.85f},
                         .rotation = {0, 360},
                         .color = colour,
                         .sizeOverLife = {{0, 0.4f}, {0.4f, 1}, {1, 0}},
                         .playOnEnable = false});
}

void CountDown(Take& take, const Prop& set) {
    const Prop lights = set.Add(kArt["lights"], {.at = {30, -26}});
    for (int i = 0; i < 3; ++i) {
        const Prop lamp =
            lights.Add(kArt["lamp"], {.at = {12 * (i - 1), 0}, .tint = Color::Hex(0xff555a), .hidden = true});
        take(lamp).At(0.5 + 0.5 * i).Pop(0.12).At(kGo).Tint(Color::Hex(0x4ade6b));
    }
    take(lights).At(kGo + 0.15).Shift({-140, 0}, 0.8, Ease::in);
}

// Both outcomes share everything up to the last bump.
Take NeckAndNeck(const Panel& panel, const Circuit& circuit, const Car& player, const Car& rival) {
    Take take = panel.FadeIn(kRaceSeconds);
    const double runUp = kSpeed * (kAtSpeed - kGo) / 2;
    circuit.Pass(take, kGo, runUp, kAtSpeed - kGo, Ease::in);
    circuit.Pass(take, kAtSpeed, runUp + kSpeed * take.Remaining(kAtSpeed), take.Remaining(kAtSpeed), Ease::linear);
    CountDown(take, panel.set);
    take(Streaks(take, panel.set, kWhite.WithAlpha(70))).Hide().At(kAtSpeed - 0.3).Show();

    for (const Car* car : {&player, &rival}) {
        car->Roll(take, kGo);
        take(car->body)
            .Bob({0, 0.4}, 0.09)
            .At(0.3)
            .Sway(-2.5, 0.6, 1.2)
            .At(kGo)
            .Turn(-9, 0.15)
            .At(kGo + 0.4)
            .Turn(0, 0.4, Ease::outBounce);
        Acting(take, car->driver).Strike(kDrive).Look({2.5, 0});
    }
    Acting(take, player.driver)
        .Face("up", "flat")
        .At(kGo - 0.3)
        .Face("glare", "smirk")
        .At(kFirstBump)
        .Face("wide", "shout")
        .At(kFirstBump + 0.7)
        .Face("glare", "teeth");
    Acting(take, rival.driver)
        .Face("glare", "sneer")
        .At(kFirstBump + 0.2)
        .Face("happy", "sneer")
        .At(5.5)
        .Face("glare", "teeth");

    take(rival.root)
        .At(kGo)
        .Move({22, kFarLane}, 1.2)
        .At(kFirstBump - 0.4)
        .Move({16, kFarLane + 13}, 0.4, Ease::in)
        .At(kFirstBump)
        .Move({26, kFarLane}, 0.5, Ease::out)
        .At(5.2)
        .Move({8, kFarLane}, 0.7)
        .At(kLastBump - 0.25)
        .Move({10, kFarLane + 9}, 0.25, Ease::in);
    take(player.root)
        .At(kGo)
        .Move({-10, kNearLane}, 1.4)
        .At(kFirstBump)
        .Move({-30, kNearLane + 4}, 0.5, Ease::out)
        .Sway(6, 0.3, 0.75)
        .At(5)
        .Move({-6, kNearLane}, 0.9)
        .At(kLastBump - 0.25)
        .Move({-4, kNearLane - 6}, 0.25, Ease::in);
    Pow(take, panel.set, kFirstBump, {14, 33}, 0.7);
    Pow(take, panel.set, kLastBump, {12, 28}, 1.1);

    take.Camera(0, {0, 4}, 1.15).Camera(kGo, {0, 0}, 1, 0.5).Camera(5.1, {2, 16}, 1.35, 1);
    take.Camera(kLastBump, {0, 0}, 1, 0.3, Ease::out)
        .Shake(kGo, 1.5, 0.4)
        .Shake(kFirstBump, 2, 0.25)
        .Shake(kLastBump, 3, 0.35);
    take.Cue(0.2, "PlayEngineRevs").Cue(1.2, "PlayEngine1").Cue(1.2, "PlayEngine2");
    take.Cue(kGo, "PlayShoot").Cue(kGo, "EnableParticles1").Cue(kGo, "EnableParticles2").Cue(kGo + 0.05, "PlayDriftL");
    take.Cue(kFirstBump - 0.4, "PlayDriftR").Cue(kFirstBump, "PlayCarTouch").Cue(kFirstBump + 0.1, "PlayDriftL");
    take.Cue(kLastBump, "PlayCarTouch").Cue(kRaceSeconds - 0.3, "LowerEngine");
    return take;
}

void Decide(Take& take, const Car& winner, double winnersLane, const Car& loser) {
    take(loser.root).At(kLastBump).Hop({-40, -84}, 14, 1.1).Turn(-560, 1.1, Ease::linear);
    take(loser.shadow).At(kLastBump).Hide();
    Acting(take, loser.driver).At(kLastBump).Face("wide", "shout").Strike(kCheer, 0.15);
    take(winner.root)
        .At(kLastBump)
        .Move({0, winnersLane}, 0.3, Ease::out)
        .At(kLastBump + 0.5)
        .Move({110, winnersLane}, 0.6, Ease::inBack);
    Acting(take, winner.driver).At(kLastBump + 0.15).Face("happy", "grin");
}

Panel& Race(RacecarsController& film) {
    Panel& panel = film.AddPanel("scene01");
    const Circuit circuit(panel.set, 7);
    circuit.road.Add(kArt["line"], {.at = {34, 0}});
    const Car rival(panel.set, Side::bad, {.at = {-2, kFarLane}, .scale = 0.85});
    WearNumber(film, rival, Side::bad, "numberBad");
    film.car2PS1 = &AddCloud(rival.exhaust, kSmoke);
    film.car2PS2 = &AddCloud(rival.dust, kDust);
    const Car player(panel.set, Side::good, {.at = {-18, kNearLane}, .scale = 0.95});
    WearNumber(film, player, Side::good, "numberGood");
    film.car1PS1 = &AddCloud(player.exhaust, Color::Hex(0xcfd6f5));
    film.car1PS2 = &AddCloud(player.dust, kDust);

    Take lost = NeckAndNeck(panel, circuit, player, rival);
    Take won = lost;
    Decide(lost, rival, kFarLane, player);
    lost.Cue(kLastBump + 0.1, "PlayDriftL").Cue(kLastBump, "DisableParticles1").Cue(kRaceSeconds, "DisableParticles2");
    panel.Add("action", lost.CueAtEnd("DuelLose"));
    Decide(won, player, kNearLane, rival);
    won.Cue(kLastBump + 0.1, "PlayDriftR").Cue(kLastBump, "DisableParticles2").Cue(kRaceSeconds, "DisableParticles1");
    panel.Add("action2", won.CueAtEnd("DuelWin"));
    return panel;
}

Panel& Wreck(FightFilm& film) {
    constexpr double kCrash = 0.3;
    Panel& panel = film.AddPanel("scene02");
    Take take = panel.Open(kVerdictSeconds + kCrash);
    const Circuit circuit(panel.set, 1, kGloom);

    const Car rival(panel.set, Side::bad, {.at = {-100, 8}, .scale = 0.62});
    WearNumber(film, rival, Side::bad, "numberWinner");
    rival.Roll(take, 0);
    rival.driver.back.hand.Add(kProps["trophy"], {.turn = 200, .mirrored = true});
    Acting(take, rival.driver).Strike(kCheer).Face("happy", "sneer");
    take(rival.root).At(0.7).Move({-28, 6}, 1, Ease::out);

    const Prop tyres = panel.set.Add(kArt["tyre-wall"], {.at = {36, 58}});
    const Car player(panel.set, Side::good, {.at = {-90, -10}, .scale = 1.05, .turn = -70});
    WearNumber(film, player, Side::good, "numberLoser");
    take(player.shadow).Hide();
    take(player.root)
        .Move({2, 54}, kCrash, Ease::in)
        .Turn(9, kCrash)
        .At(kCrash)
        .Stretch({0.8, 1.15})
        .Stretch({0.92, 1}, 0.4, Ease::outElastic);
    take(tyres).At(kCrash).Squash(0.2).Turn(8, 0.4, Ease::outElastic);
    take(player.frontWheel).At(kCrash).Hop({-40, -2}, 46, 0.8).Spin(-500).At(kCrash + 0.8).Hop({-80, 0}, 14, 0.6);
    Acting(take, player.driver)
        .Strike(kCheer)
        .Face("wide", "shout")
        .At(kCrash)
        .Strike({.back = {40, 10}, .front = {40, 10}, .lean = -8}, 0.3)
        .Face("dizzy", "wobble");
    take(player.driver.neck).At(kCrash).Sway(10, 0.8);
    SeeStars(take, player.driver.head, kCrash + 0.2);
    for (int i = 0; take.Remaining(0.6 + i * 0.25) > 0; ++i) {
        Puff(take, panel.set, 0.6 + i * 0.25, {.at = {24, 18}, .scale = 0.9, .tint = kSmoke}, {8, -30});
    }
    for (int i = 0; i < 3; ++i) {
        const Prop flame = player.body.Add(
            kProps["flame"], {.at = {17 + 7 * i, -17 + 2 * i}, .scale = i == 1 ? 1 : 0.65, .hidden = true});
        take(flame).At(0.55 + 0.1 * i).Pop().Pulse(0.12, 0.21 + 0.04 * i).Sway(6, 0.33);
    }
    Pow(take, panel.set, kCrash, {26, 34}, 1.7);
    take.Shake(kCrash, 4, 0.45).Camera(kCrash, {2, 10}, 1.15, 2);
    take.Cue(kCrash, "PlayCrash").Cue(0.55, "PlayFire");
    panel.Add("action", take.CueAtEnd("EndFade"));
    return panel;
}

Panel& Victory(FightFilm& film) {
    constexpr double kStops = 0.6;
    Panel& panel = film.AddPanel("scene03");
    Take take = panel.Open(kVerdictSeconds + 0.3);
    Sunburst(take, panel.set, kTriumph);
    const Prop road = panel.set.Add(kArt["road"], {.at = {0, 22}});
    road.Add(kArt["line"], {.at = {20, 0}});
    take(road).Shift({-70, 0}, kStops, Ease::out);
    for (const double way : {-1, 1}) {
        take(panel.set.Add(kArt["flag"], {.at = {44 * way, 26}, .scale = 0.8, .mirrored = way < 0}))
            .Sway(16 * way, 0.5);
    }

    const Car player(panel.set, Side::good, {.at = {-110, 54}, .scale = 1.35});
    WearNumber(film, player, Side::good, "numberWinner");
    take(player.root).Move({4, 54}, kStops, Ease::out);
    take(player.rearWheel).Turn(900, kStops, Ease::out);
    take(player.frontWheel).Turn(900, kStops, Ease::out);
    take(player.body).At(0.3).Turn(5, 0.2).At(kStops).Turn(0, 0.5, Ease::outElastic);
    Puff(take, panel.set, 0.35, {.at = {-30, 50}, .scale = 1.6}, {-12, -4});

    const Prop trophy =
        player.driver.front.hand.Add(kProps["trophy"], {.at = {0, -5}, .scale = 1.3, .turn = 165, .hidden = true});
    Acting(take, player.driver)
        .Strike(kDrive)
        .Face("stars", "grin")
        .Look({2, 0})
        .At(kStops)
        .Strike({.back = kCheer.back, .front = {118, 40, 2.8}}, 0.3, Ease::outBack)
        .Face("happy", "grin")
        .Look({0, 0}, 0.2);
    take(player.driver.root).At(kStops).Shift({0, -7}, 0.3, Ease::outBack).At(0.9).Bob({0, 1.2}, 0.42).Sway(5, 0.84);
    take(trophy).At(kStops + 0.1).Pop();
    Glitter(take, panel.set, 0.9, {26, -22}, 22);
    take(Confetti(panel.set)).Show();
    take.Cue(0, "PlayClaps").Cue(0.1, "PlayDriftR");
    panel.Add("action", take.CueAtEnd("EndFade"));
    return panel;
}

}  // namespace

void BuildRacecars(Object& scene) {
    auto& film = AddFilm<RacecarsController>(scene);
    film.scene01 = &Race(film);
    film.scene02 = &Wreck(film);
    film.scene03 = &Victory(film);
    film.scene00 = &film.AddFade();
}

}  // namespace zomilo::film
