/*
 * Moves a missile towards its target in fixed steps, without overshooting, and takes it away half
 * a second after its end.
 */
#include "minigames/SWO/missile.h"

namespace zomilo {
namespace {

constexpr float kLingerTime = 0.5f;

}  // namespace

void SWO_Missile::Fly() {
    object().SetPosition(MoveTowards(object().Position(), rig_.target.Position(), moveSpeed * Time::kStep), 0);
}

void SWO_Missile::Cut() {
    rig_.hitSound.Play();
    hit = true;
    rig_.animator.SetTrigger("break");
    DisableSoon();
}

// The call reaches an override of Disable, so a container can drop its marble first.
void SWO_Missile::DisableSoon() { Invoke(kLingerTime, &SWO_Missile::Disable); }

void SWO_Missile::Disable() { object().SetActive(false); }

}  // namespace zomilo
