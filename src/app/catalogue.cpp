/*
 * Gives every scene a load name and the function that fills it. Game hands the table to the engine
 * and starts it at "_Initial", whose builder makes the root object with the services and the
 * splash.
 */
#include "app/catalogue.h"

#include "app/root.h"
#include "menus/scenes.h"
#include "minigames/scenes.h"
#include "prize/scene.h"
#include "shell/main_menu.h"
#include "story/scenes.h"

namespace zomilo {

// The keys are also written out elsewhere: Game names "_Initial" as its first scene, and
// GlobalControl compares the current scene with "SUR" and "COL". A renamed key has to change there
// too.
SceneCatalogue MakeCatalogue(const GameOptions& options) {
    // BuildBootScene alone needs the options, hence the lambda; the other builders take just the
    // scene.
    return {
        {"_Initial", [&options](Object& scene) { BuildBootScene(scene, options); }},
        {"MMU", BuildMainMenu},
        {"PCK", BuildPrizeMachine},
        {"SUR", BuildSurvivalMenu},
        {"COL", BuildCollection},
        {"SET", BuildSettings},
        {"Intro", film::BuildIntro},
        {"Ending1", film::BuildEnding1},
        {"Ending2", film::BuildEnding2},
        {"Horseboys", film::BuildHorseboys},
        {"Racecars", film::BuildRacecars},
        {"Baseball", film::BuildBaseball},
        {"Egg", film::BuildEgg},
        {"Proposal", film::BuildProposal},
        {"MTO", BuildMTO},
        {"SQD", BuildSQD},
        {"PLU", BuildPLU},
        {"CNN", BuildCNN},
        {"CBL", BuildCBL},
        {"BAT", BuildBAT},
        {"SPR", BuildSPR},
        {"BAL", BuildBAL},
        {"GOT", BuildGOT},
        {"PPR", BuildPPR},
        {"SNW", BuildSNW},
        {"MNK", BuildMNK},
        {"PNG", BuildPNG},
        {"SEA", BuildSEA},
        {"SWO", BuildSWO},
        {"BEE", BuildBEE},
        {"DUC", BuildDUC},
        {"PLA", BuildPLA},
        {"SNK", BuildSNK},
        {"SKI", BuildSKI},
        {"BWL", BuildBWL},
        {"TOP", BuildTOP},
        {"ZIP", BuildZIP},
        {"FTL", BuildFTL},
        {"SQR", BuildSQR},
        {"FLA", BuildFLA},
        {"FRO", BuildFRO},
        {"CRA", BuildCRA},
        {"WGN", BuildWGN},
        {"SHI", BuildSHI},
        {"HEL", BuildHEL},
        {"RAT", BuildRAT},
        {"NOT", BuildNOT},
    };
}

}  // namespace zomilo
