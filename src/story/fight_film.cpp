/*
 * Runs the part that fight films share: the number badges, the verdict and the way out. Begin
 * dresses the badges from the slots' results and then starts the film's own first panel. The
 * film's last take or a skip leads to EndFade, whose panel starts the machine's number display and
 * the verdict on one clock. When that panel ends, EndStep closes the cinematic and unloads the
 * film's scene.
 */
#include "story/fight_film.h"

#include "prize/cinematics.h"
#include "prize/slots.h"
#include "shell/pause_controller.h"
#include "shell/stage.h"
#include "story/film/effects.h"

namespace zomilo::film {
namespace {

// Seconds into the ending, which keeps time with the machine's display.
constexpr double kCovered = 0.25;
constexpr double kReveal = PCK_CinematicNumbersController::kRevealSeconds;
constexpr double kEndSeconds = PCK_CinematicNumbersController::kFinalSeconds;
// Leaves the last quarter of a second for the fade to white.
constexpr double kWhitens = kEndSeconds - 0.25;

constexpr Palette kSuspense{Color::Hex(0x2a2070), Color::Hex(0x4a3aa8)};
constexpr Color kRain = Color::Hex(0x7f8fe0);

// What lies behind the final number: the picture goes dark, and then the sun comes out or the rain comes down.
Panel& Verdict(Film& film) {
    constexpr int kSparkles = 16;
    Panel& panel = film.AddPanel("verdict", Panel::Kind::overlay);
    Take lost = panel.Open(kEndSeconds);
    panel.set.Flood(kSuspense.base);
    lost(FocusLines(lost, panel.set, kSuspense.light)).At(kReveal).Hide();
    lost(panel.set).Fade(0).Fade(1, kCovered);
    // Branches the take here, so both outcomes share the darkness, the focus lines and the fade
    // in. Directions given to one after this line do not reach the other. Both play on the same
    // set, so props for one outcome start hidden and only their own take shows them.
    Take won = lost;

    lost(Streaks(lost, panel.set, kRain, {.turn = -78, .hidden = true})).At(kReveal).Show();
    // The middle cloud hangs 6 units lower and comes last, so it is drawn over the other two.
    for (const double x : {-40, 40, 0}) {
        RainCloud(lost, panel.set.Group({.at = {x, x == 0 ? -41 : -47}, .scale = 1.5}), kReveal, {});
    }
    panel.Add("lost", lost.Shake(kReveal, 2, 0.3));

    const Prop glory = panel.set.Group({.hidden = true});
    Sunburst(won, glory, kTriumph);
    won(glory).At(kReveal).Show();
    Ripple(won, glory, kReveal, {}, 5);
    // Sparkles fly out 360 / 16 = 22.5 degrees apart, even ones to 48 units and odd ones to 64,
    // which makes two staggered rings.
    for (int i = 0; i < kSparkles; ++i) {
        const bool near = i % 2 == 0;
        const Vec2 away = Heading(360.0f * float(i) / kSparkles) * (near ? 48.0f : 64.0f);
        won(glory.Add(kProps["sparkle"], {.scale = near ? 1.4 : 0.9})).At(kReveal).Move(away, 0.7, Ease::out).Spin(200);
    }
    won(Confetti(panel.set)).At(kReveal).Show();
    panel.Add("won", won.Flash(kReveal, 0.2));
    return panel;
}

}  // namespace

Object& AddFightStage(Object& scene) {
    AddStage(scene, kPaper, kFightFilmCenter, order::kFilmPlane);
    return scene.Spawn({.name = "Film", .position = kFightFilmCenter});
}

// The lambdas look up the verdict panel and the result when the event fires. At construction the
// panel is still null; AddFade sets it.
FightFilm::FightFilm(std::string sceneName) : sceneName_(std::move(sceneName)) {
    Bind("FinalNumber", [this] { TriggerNumbers("finalNumber"); });
    Bind("ShowVerdict", [this] { verdict_->Play(Won() ? "won" : "lost"); });
    Bind("EndFade", [this] { EndFade(); });
}

// Leaves the number without a picture and remembers its renderer for SetNumbers, so badges must be
// added before Begin. Returns the badge, so that moving it carries the number along.
Prop FightFilm::AddNumber(const Prop& parent, Side side, std::string_view name, const Placing& placing) {
    const Prop badge = parent.Add(kProps[side == Side::good ? "badge-good" : "badge-bad"], placing);
    const Prop number = badge.Add({}, {.scale = 0.85});
    number.object().name = name;
    number.renderer()->shadow = DropShadow{};
    numbers_.push_back({side, number.renderer()});
    return badge;
}

Panel& FightFilm::AddFade() {
    verdict_ = &Verdict(*this);
    Panel& panel = AddPanel("scene00", Panel::Kind::overlay);
    const Prop white = panel.set.Group({.hidden = true});
    white.Flood(kWhite);

    Take fade = panel.Open(kEndSeconds);
    fade(white).At(kWhitens).Show().Fade(0).Fade(1, kEndSeconds - kWhitens);
    // Both cues fall at time 0 because the display, the verdict and this fade are timed from the
    // same start.
    fade.Cue(0, "FinalNumber").Cue(0, "ShowVerdict").Cue(kCovered, "FinalSceneOut");
    panel.Add("endFade", fade.CueAtEnd("End"));
    return panel;
}

bool FightFilm::Won() { return PCK_slotsController->resultLeft == PCK_slotsController->resultMiddle; }

// The lambda keeps views of the two names, not copies, so the caller must pass text that outlives
// the binding, such as literals.
void FightFilm::BindOutcome(std::string_view event, std::string_view won, std::string_view lost) {
    Bind(event, [this, won, lost] { Fire(Won() ? won : lost); });
}

// Numbers come first so that no badge is seen empty.
void FightFilm::Begin() {
    SetNumbers();
    ShowFirstPanel();
    pauseController->inCinematicSkipped = false;
}

void FightFilm::SetNumbers() {
    cinematicNumbers = FindByName("CinematicNumbers");
    const PCK_SlotsController& slots = *PCK_slotsController;
    // Results count from 1 and sprites from 0, so a result of 7 shows sprite 6. The good side
    // takes the left slot's result, the bad side a number of its own.
    const auto result1 = size_t(slots.resultLeft - 1);
    const auto result2 = size_t(slots.badFightNumber - 1);
    for (const auto& [side, renderer] : numbers_) {
        renderer->sprite = slots.numberSprites.at(side == Side::good ? result1 : result2);
    }
}

// Acts on one skip at most, and clears the request so that it is not acted on again elsewhere.
void FightFilm::Update() {
    if (ended || skipped || !pauseController->skip) return;
    skipped = true;
    pauseController->skip = false;
    EndFade();
}

void FightFilm::TriggerNumbers(std::string_view trigger) { cinematicNumbers->Get<Animator>().SetTrigger(trigger); }

void FightFilm::EndFade() {
    // A skip and the film's own ending can both ask for it.
    if (!scene00->In("endFade")) scene00->Trigger("endFade");
}

void FightFilm::EndStep() {
    PCK_cinematicsController->EndCinematic();
    Scenes::Get().Unload(sceneName_);
}

}  // namespace zomilo::film
