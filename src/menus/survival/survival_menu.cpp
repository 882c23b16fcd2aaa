/*
 * Fills the survival wheel with the mix, the minigames, the max entry and the way back, keeps the
 * board in step with the selection, and starts runs. A position in minigames is also the position
 * on the wheel. StartGame stores the selection in the global state, from which Initialize turns
 * the wheel to it again.
 */
#include "menus/survival/survival_menu.h"

#include "core/global_control.h"
#include "runs/minigame_art.h"
#include "runs/minigames_controller.h"
#include "shell/global_audio.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

constexpr float kSurvivalWheelY = 0.72f;

WheelEntry EntryOf(std::string_view minigame) {
    if (minigame == kMix) return DiscEntry(kMenuIcons["mix"], tone::kBlue);
    if (minigame == kMax) return DiscEntry(kMenuIcons["max"], tone::kViolet);
    return {.bigIcon = MinigameIcon(minigame), .smallIcon = MinigameSmallIcon(minigame)};
}

// The mix is open from the start; the max entry needs all minigames to be unlocked.
bool IsOffered(std::string_view minigame) {
    if (minigame == kMix) return true;
    return minigame == kMax ? globalControl->AreAllMinigamesUnlocked() : globalControl->IsMinigameUnlocked(minigame);
}

}  // namespace

SUR_WheelController::SUR_WheelController(WheelController& wheel, Object& parent)
    : minigames{kMix},
      scoresController(parent.Spawn({.name = "Board"}).Add<SUR_ScoresController>()),
      wheelController(wheel),
      caption_(parent) {
    minigames.insert(minigames.end(), kMinigameCodes.begin(), kMinigameCodes.end());
    minigames.push_back(kMax);
    for (const std::string_view minigame : minigames) wheelController.entries.push_back(EntryOf(minigame));
    wheelController.entries.push_back(BackEntry());
}

void SUR_WheelController::Initialize() {
    // The way back lies past the end of minigames, so this loop does not touch it.
    for (size_t i = 0; i < minigames.size(); ++i) wheelController.entries[i].skip = !IsOffered(minigames[i]);
    wheelController.ChangeSelectionAuto(globalControl->survivalSelection);
}

void SUR_WheelController::UpdateBoard() {
    const size_t selection = size_t(wheelController.selection);
    if (selection < minigames.size()) {
        caption_.Hide();
        scoresController.UpdateScores(minigames[selection]);
    } else {
        caption_.Show("Back");
        scoresController.HideScores();
    }
}

SURInput::SURInput()
    : WheelScreen(MMUWheelController::kSurvival, kSurvivalWheelY), SUR_wheelController(wheelController, content) {
    SpawnTitle(content, "SURVIVAL", kShellIcons["survival"], tone::kRed);
}

// Holds back every entry, the way back included, while a scene change is under way.
bool SURInput::MayAccept() const { return !sceneChangeController->transitioning; }

// The last entry is the way back, so StartGame gets a selection that is a valid index into
// minigames.
void SURInput::Accept() { OnLastEntry() ? Back() : StartGame(); }

void SURInput::StartGame() {
    inputActive = false;
    globalControl->survivalSelection = wheelController.selection;
    globalAudio->ClearMusic();

    const std::string_view minigame = SUR_wheelController.minigames[Selection()];
    MinigamesController& runs = *minigamesController;
    runs.max = minigame == kMax;
    // A max run is a mix too: it sets both flags and starts through StartSurvivalMix, while the
    // mix entry sets only this one.
    runs.mix = runs.max || minigame == kMix;
    runs.mix ? runs.StartSurvivalMix() : runs.StartSurvival(std::string(minigame));
}

}  // namespace zomilo
