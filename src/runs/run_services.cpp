/*
 * Puts the sequencer on the root itself, then gives the marble pool, the heart and the gauge a
 * named child object each.
 */
#include "runs/run_services.h"

#include "runs/difficulty_gauge_controller.h"
#include "runs/heart_controller.h"
#include "runs/marble_creator.h"
#include "runs/minigames_controller.h"

namespace zomilo {

void AddRunServices(Object& root) {
    root.Add<MinigamesController>();
    root.Spawn({.name = "Marbles"}).Add<MarbleCreator>();
    root.Spawn({.name = "Heart"}).Add<HeartController>();
    root.Spawn({.name = "DifficultyGauge"}).Add<DifficultyGaugeController>();
}

}  // namespace zomilo
