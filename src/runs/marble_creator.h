#pragma once

#include <vector>

#include "engine/runtime.h"
#include "runs/marble_controller.h"
#include "runs/marble_effects.h"

namespace zomilo {

// The marbles of every minigame, with their bursts and floating numbers. They outlive the scenes.
class MarbleCreator final : public Component {
  public:
    // The looks before it are the ordinary ones.
    static constexpr int kGoldenLook = 10;

    MarbleCreator();

    // A marble with a new look, no direction and the default `maxOut`, for the caller to place and activate. The pool
    // grows when all are in flight.
    MarbleController& GetMarble();
    // Takes every marble back, wherever a minigame has put it: before a scene goes.
    void ResetMarbles();
    // None while all are in use. The caller places and activates it.
    MarbleParticlesController* GetMarbleParticles();
    // The next in turn, already showing the count. The caller places it.
    MarbleNumbersController& GetMarbleNumbers();

    // Gives a marble of the prize machine the golden look or an ordinary one.
    void PickSpritePCK(SpriteRenderer& renderer, bool golden) const;

    // In flight or not. One that was destroyed with a scene is null until its slot is needed.
    std::vector<Ref<MarbleController>> marbles;
    std::vector<Sprite> marbleSkins;
    // Pickups since the scene began.
    int caught = 0;

    void Awake() override;

  private:
    MarbleController& TakeMarble();
    void PickSprite(MarbleController& marble) const;

    Pool<MarbleParticlesController> marbleParticles;
    std::vector<MarbleNumbersController*> marbleNumbers;
    size_t marbleNumbersIndex = 0;
};

inline Ref<MarbleCreator> marbleCreator;

}  // namespace zomilo
