/*
 * Takes marbles from the shared creator, gives them the constants of one minigame, and finds those
 * in play by their tag.
 */
#include "minigames/common/marbles.h"

#include "minigames/common/minigame.h"

namespace zomilo {

// A caller that uses the result has to allow for null.
MarbleController* MarbleConstants::Place(Vec2 position, float speed) const {
    return Transitioning() ? nullptr : &PlaceBehindCurtain(position, speed);
}

MarbleController& MarbleConstants::PlaceBehindCurtain(Vec2 position, float speed) const {
    MarbleController& marble = marbleCreator->GetMarble();
    marble.object().SetPosition(position, z);
    marble.object().SetRotation(0);
    marble.speed = speed;
    marble.direction = direction;
    marble.maxOut = maxOut;
    marble.shadow.color = shadowColor;
    marble.relocateShadow.direction = shadowSide;
    // Activation comes last, so that the marble does not start with values from its earlier use.
    marble.object().SetActive(true);
    return marble;
}

// The list holds only for the moment: a marble may leave play later, so gather it afresh each
// time.
std::vector<MarbleController*> MarblesInPlay() {
    std::vector<MarbleController*> marbles;
    for (const Object* marble : FindAllWithTag(Tag::marble)) marbles.push_back(&marble->Get<MarbleController>());
    return marbles;
}

void SetMarblesSpeed(float speed) {
    for (MarbleController* marble : MarblesInPlay()) marble->speed = speed;
}

}  // namespace zomilo
