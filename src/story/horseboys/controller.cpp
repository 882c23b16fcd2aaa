/*
 * Turns the duel's story events into panel changes. A panel's take ends by cueing an event, and
 * the events that open a panel also send the one before it out. The chain splits at DuelResult,
 * where the outcome fires DuelWin or DuelLose on the panel already showing, and it closes with
 * FinalSceneOut.
 */
#include "story/horseboys/controller.h"

#include "story/sounds.h"

namespace zomilo::film {
namespace {

Sound Clip(std::string_view name) { return Sound{"story/horseboys/" + std::string(name)}; }

}  // namespace

HorseboysController::HorseboysController() : FightFilm("Horseboys") {
    // The panel members are still null at this point; BuildHorseboys sets them once the
    // constructor has returned.
    BindTriggers({
        {"ShowLegs", {{scene01, "action"}, {scene00, "out"}}},
        {"ShowHorse1", {{scene02, "action"}, {scene01, "out"}}},
        {"ShowHorse2", {{scene03, "action"}, {scene02, "out"}}},
        {"ShowDuel", {{scene04, "action"}, {scene03, "out"}}},
        {"DuelWin", {{scene04, "win"}}},
        {"DuelLose", {{scene04, "lose"}}},
        {"ShowWinner", {{scene05, "action"}, {scene04, "out"}}},
        {"ShowLoser", {{scene06, "action"}, {scene04, "out"}}},
        {"FinalSceneOut", {{scene05, "out"}, {scene06, "out"}}},
    });
    BindOutcome("DuelResult", "DuelWin", "DuelLose");
    Bind("ShowCinematicNumbers", [this] { TriggerNumbers("show"); });
    BindSounds({
        {"PlayDesertAmbience", Clip("desert-ambience")},
        {"PlayShoot", sounds::shoot},
        {"PlaySnort1", Clip("snort1")},
        {"PlaySnort2", Clip("snort2")},
        {"PlayWhinny", Clip("whinny")},
        {"PlayWind", sounds::wind, 0.7f},
        {"PlayDropLeft", Clip("drop"), 0.6f, 1, -0.5f},
        {"PlayDropRight", Clip("drop"), 0.6f, 1, 0.5f},
    });
}

void HorseboysController::ShowFirstPanel() {
    horseboysController = this;
    Fire("ShowLegs");
}

}  // namespace zomilo::film
