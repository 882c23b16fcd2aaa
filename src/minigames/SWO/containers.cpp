/*
 * Flies marbles to the target inside containers. CreateMarble takes a container from the pool,
 * sets its speed and hands it a marble, which then travels as its child. A cut takes the marble
 * away at once, while reaching the player's tag starts the delivery; either way the container
 * leaves a little later.
 */
#include "minigames/SWO/containers.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{.maxOut = 6, .shadowColor = Color::Grey(52)};

}  // namespace

void SWO_MarbleContainerController::Carry(MarbleController& cargo) {
    marble = &cargo.object();
    marble->SetParent(object());
    marble->SetLocalPosition({});
    marble->SetLocalZ(0);
}

void SWO_MarbleContainerController::FixedUpdate() {
    if (!hit) Fly();
}

void SWO_MarbleContainerController::OnTriggerEnter(const Contact& contact) {
    // A cut container lingers for its animation and must not deliver in that time.
    if (hit) return;
    if (contact.other.tag == Tag::bullet) {
        Cut();
        LoseMarble();
    } else if (contact.other.tag == Tag::player) {
        rig_.animator.SetTrigger("deliver");
        DisableSoon();
    }
}

// A marble still aboard goes first, or it would stay attached for the container's next flight.
void SWO_MarbleContainerController::Disable() {
    LoseMarble();
    SWO_Missile::Disable();
}

// Once collected or cleared away by a reset, the marble may be flying in another container.
void SWO_MarbleContainerController::LoseMarble() {
    if (marble && marble->Parent() == &object()) marble->SetActive(false);
}

SWO_MarbleContainerController* SWO_MarbleSpawner::CreateMarble(float speed, Vec2 position) const {
    if (Transitioning()) return nullptr;
    SWO_MarbleContainerController* container = containers.Place(position);
    if (!container) {
        Log("SWO: No more marble-container available. Returned null.");
        return nullptr;
    }
    container->moveSpeed = speed;
    // The marble gets no speed of its own, as the container carries it.
    container->Carry(*kMarble.Place(position, 0));
    return container;
}

}  // namespace zomilo
