#pragma once

#include "engine/runtime.h"

namespace zomilo {

// Flashes whenever it is touched.
class PCK_PinController final : public Component {
  public:
    PCK_PinController();

    Animator& animator;

    // The first step of a contact is reported here too.
    void OnCollisionStay(const Contact&) override { animator.SetTrigger("hit"); }
};

// Chooses the visit's design, sets its pins and places the hole. Its object is the board's frame.
class PCK_BoardCreator final : public Component {
  public:
    PCK_BoardCreator();

    void ManageChangeDesign();
    void CreateBoard();
    void SpawnPin(Vec2 position);
    // None, with a line in the log, when all are in use.
    PCK_PinController* GetPin() const;
    void DisableAllPins() { pins.DeactivateAll(); }
    // For a jackpot: waves of light run down the board from the reels.
    void FlashPins();

    // The stored place is kept unless it does not fit the design. Saves the profile.
    void PlaceHole(bool placeAtRandom);
    void CreateHole(bool placeAtRandom);
    bool CheckValidityOfHoleStoredPosition() const;
    void MoveHoleTo(float x, float y);
    // Another place for the hole, kept in the game state until the hole moves there.
    void ChooseNextHole();
    void DelayedReappearance();
    void PlayChangeBoardSound();

    void Awake() override;
    void Update() override;

  private:
    SpriteRenderer& playfield_;
    Pool<PCK_PinController> pins;
    bool boardCreated = false;
    bool changingDesign = false;
};

inline Ref<PCK_BoardCreator> PCK_boardCreator;

}  // namespace zomilo
