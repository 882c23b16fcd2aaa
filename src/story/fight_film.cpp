#include "story/fight_film.h"

#include "prize/cinematics.h"
#include "prize/slots.h"
#include "shell/pause_controller.h"
#include "shell/stage.h"
#include "story/film/effects.h"

namespace zomilo::film {
namespace {

// The fade is white from this time on, and stays so while the machine's display shows the final number.
constexpr double kFadeSeconds = 0.35;
constexpr double kEndFadeSeconds = 1.1;

}  // namespace

Object& AddFightStage(Object& scene) {
    AddStage(scene, kPaper, kFightFilmCenter, order::kFilmPlane);
    return scene.Spawn({.name = "Film", .position = kFightFilmCenter});
}

FightFilm::FightFilm(std::string sceneName) : sceneName_(std::move(sceneName)) {
    Bind("FinalNumber", [this] { TriggerNumbers("finalNumber"); });
    Bind("EndFade", [this] { EndFade(); });
}

Prop FightFilm::AddNumber(const Prop& parent, Side side, std::string_view name, const Placing& placing) {
    const Prop badge = parent.Add(kProps[side == Side::good ? "badge-good" : "badge-bad"], placing);
    const Prop number = badge.Add({}, {.scale = 0.85});
    number.object().name = name;
    number.renderer()->shadow = DropShadow{};
    numbers_.push_back({side, number.renderer()});
    return badge;
}

Panel& FightFilm::AddFade() {
    Panel& panel = AddPanel("scene00", Panel::Kind::overlay);
    const Prop white = panel.set.Group({.hidden = true});
    white.Flood(kWhite);

    Take fade = panel.Open(kEndFadeSeconds);
    fade(white).Show().Fade(0).Fade(1, kFadeSeconds);
    panel.Add("endFade", fade.Cue(0, "FinalNumber").Cue(kFadeSeconds, "FinalSceneOut").CueAtEnd("End"));
    return panel;
}

bool FightFilm::Won() { return PCK_slotsController->resultLeft == PCK_slotsController->resultMiddle; }

void FightFilm::BindOutcome(std::string_view event, std::string_view won, std::string_view lost) {
    Bind(event, [this, won, lost] { Fire(Won() ? won : lost); });
}

void FightFilm::Begin() {
    SetNumbers();
    ShowFirstPanel();
    pauseController->inCinematicSkipped = false;
}

void FightFilm::SetNumbers() {
    cinematicNumbers = FindByName("CinematicNumbers");
    const PCK_SlotsController& slots = *PCK_slotsController;
    const auto result1 = size_t(slots.resultLeft - 1);
    const auto result2 = size_t(slots.badFightNumber - 1);
    for (const auto& [side, renderer] : numbers_) {
        renderer->sprite = slots.numberSprites.at(side == Side::good ? result1 : result2);
    }
}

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
