/*
 * Leads from the fade through the proposal to a wedding or a slap. The box panel and the girl's
 * panel take turns, each playing a different action on its return, and GirlResult picks GirlCry or
 * GirlMad by the outcome. Begin sets up the numbers and the prize icon before it starts the fade.
 */
#include "story/proposal/controller.h"

#include "prize/slots.h"
#include "shell/pause_controller.h"

namespace zomilo::film {
namespace {

Sound Clip(std::string_view name) { return Sound{"story/proposal/" + std::string(name)}; }

}  // namespace

ProposalController::ProposalController() : FightFilm("Proposal") {
    BindTriggers({
        {"Fade", {{scene00, "action"}}},
        {"ShowGuy", {{scene01, "action"}, {scene00, "out"}}},
        {"ShowGirl", {{scene02, "action"}, {scene01, "out"}}},
        {"Proposal", {{scene03, "action"}, {scene02, "out"}}},
        {"OpeningBox1", {{scene04, "action1"}, {scene03, "out"}}},
        {"GirlReaction", {{scene05, "action1"}, {scene04, "out"}}},
        {"OpeningBox2", {{scene04, "action2"}, {scene05, "out"}}},
        {"GirlCry", {{scene05, "action2"}, {scene04, "out"}}},
        {"GirlMad", {{scene05, "action3"}, {scene04, "out"}}},
        {"Wedding", {{scene07, "action"}, {scene05, "out"}}},
        {"Slap", {{scene09, "action"}, {scene05, "out"}}},
        {"FinalSceneOut", {{scene07, "out"}, {scene09, "out"}}},
    });
    BindOutcome("GirlResult", "GirlCry", "GirlMad");
    Bind("Confetti", [this] { confetti.object().SetActive(true); });
    BindSounds({
        {"PlayHeart", Clip("heart")},
        {"PlayReveal", Clip("reveal")},
        {"PlayWedding", Clip("wedding")},
        {"PlaySlap", Clip("slap")},
    });
}

void ProposalController::Begin() {
    proposalController = this;
    SetNumbers();
    // Shows the icon of the slot machine's middle result; at throws if that index is out of range.
    number.renderer()->sprite = PCK_slotsController->iconSprites.at(size_t(PCK_slotsController->resultMiddle));
    ShowFirstPanel();
}

void ProposalController::ShowFirstPanel() { Fire("Fade"); }

void ProposalController::Update() {
    // Reads and clears the skip flag in one step, so a single request ends the film once.
    if (!std::exchange(pauseController->skip, false)) return;
    Fire("FinalNumber");
    End();
}

}  // namespace zomilo::film
