/*
 * Keeps a scene's parameters in step with the level of the run, reading the table before the
 * pushes so that they hand on new values.
 */
#include "minigames/common/difficulty.h"

#include "core/global_control.h"

namespace zomilo {

void DifficultyBase::LoadLevel() {
    if (!globalControl) return;
    level = globalControl->GetLevel();
    TakeRow();
    loaded = true;
}

void DifficultyBase::UpdateDifficulty() {
    LoadLevel();
    if (pushes) pushes();
}

void DifficultyBase::Update() {
    if (!globalControl) return;
    // The exchange stands first, so the flag is cleared whatever the other tests say.
    if (std::exchange(pushDue_, false) || !loaded || level != globalControl->GetLevel()) UpdateDifficulty();
}

}  // namespace zomilo
