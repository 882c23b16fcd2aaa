/*
 * Brings a booted game to the states that the prize machine is tested in, and counts what a
 * profile has won. These functions work on the global controllers, so a session must have booted
 * before they are called; BootAfterIntro does that itself. FillBoard also needs the machine's
 * scene to be open.
 */
#include "playtest/machine.h"

#include <numeric>

#include "core/global_control.h"
#include "prize/marbles.h"
#include "shell/global_audio.h"
#include "shell/scene_change_controller.h"

namespace zomilo {

bool BootAfterIntro(Session& session, int marbles) {
    if (!session.Boot()) return false;
    globalControl->UnlockInitialMinigames();
    // Cleared after the unlocking, so that no entry from it is left over.
    globalControl->justUnlockedMinigames.clear();
    globalControl->storyLevel = 1;
    globalControl->marbles = marbles;
    return true;
}

void CompleteCollection() {
    for (SkinCopies& copies : globalControl->skinsDictionary) copies.fill(kCopiesForMedal);
    globalControl->UnlockAllCheat();
    globalControl->justUnlockedMinigames.clear();
}

bool VisitMachine(Session& session) {
    globalControl->mode = Mode::normal;
    globalAudio->ClearMusic();
    sceneChangeController->LoadAndChangeScene("PCK", CurtainType::title);
    return session.Until("PCK");
}

void FillBoard(int marbles) {
    // Marbles already in play count towards the total: with 30 there and 50 wanted, 20 are added.
    // If no further marble is to be had, the board stays less full and the caller is not told.
    for (int inPlay = int(FindAllWithTag(Tag::marble).size()); inPlay < marbles; ++inPlay) {
        PCK_MarbleController* marble = PCK_marbleCreator->GetMarble(false);
        if (!marble) return;
        marble->object().SetLocalPosition({Random(-3.5f, 3.5f), Random(2.5f, 3.3f)});
        marble->object().SetActive(true);
    }
}

int Winnings() {
    const Progress& progress = *globalControl;
    const auto sum = [](const auto& counts) { return std::accumulate(counts.begin(), counts.end(), 0); };
    // One is taken off for each unlocked minigame, to offset its gift in the skin copies summed
    // below. Three pieces, two unlocked minigames and their two gifts make 3 - 2 + 2 = 3.
    int total = sum(progress.minigamesPieces) + sum(progress.trackPieces) - int(progress.unlockedMinigames.size());
    for (const SkinCopies& copies : progress.skinsDictionary) total += sum(copies);
    return total;
}

}  // namespace zomilo
