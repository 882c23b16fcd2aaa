#include "story/racecars/controller.h"

#include "story/sounds.h"

namespace zomilo::film {
namespace {

Sound Clip(std::string_view name) { return Sound{"story/racecars/" + std::string(name)}; }

}  // namespace

RacecarsController::RacecarsController() : FightFilm("Racecars") {
    BindStates({
        {"DuelWin", {{scene03, "action"}, {scene01, "out"}}},
        {"DuelLose", {{scene02, "action"}, {scene01, "out"}}},
        {"FinalSceneOut", {{scene02, "out"}, {scene03, "out"}}},
    });
    BindParticles("1", car1PS1, car1PS2);
    BindParticles("2", car2PS1, car2PS2);
    Bind("PlayEngine1", [this] { engines_.PlayEngine1(); });
    Bind("PlayEngine2", [this] { engines_.PlayEngine2(); });
    Bind("LowerEngine", [this] { engines_.lowerEngine = true; });
    BindSounds({
        {"PlayDriftL", Clip("drift"), 1, {0.8f, 0.95f}, -0.5f},
        {"PlayDriftR", Clip("drift"), 1, {1.05f, 1.2f}, 0.5f},
        {"PlayCrash", Clip("crash")},
        {"PlayFire", sounds::fire},
        {"PlayCarTouch", Clip("car-touch")},
        {"PlayEngineRevs", Clip("engine-revs")},
        {"PlayClaps", Clip("claps")},
        {"PlayShoot", sounds::shoot},
    });
}

void RacecarsController::BindParticles(std::string_view car, ParticleSystem* const& first,
                                       ParticleSystem* const& second) {
    Bind(fmt::format("EnableParticles{}", car), [&first, &second] {
        first->Play();
        second->Play();
    });
    Bind(fmt::format("DisableParticles{}", car), [&first, &second] {
        first->Stop();
        second->Stop();
    });
}

void RacecarsController::ShowFirstPanel() { scene01->Play(Won() ? "action2" : "action"); }

void RacecarsController::Update() {
    FightFilm::Update();
    if (!ended) engines_.Advance(Time::Delta());
}

void RacecarsController::EndStep() {
    engines_.Stop();
    FightFilm::EndStep();
}

}  // namespace zomilo::film
