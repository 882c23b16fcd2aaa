#pragma once

#include <array>

#include "engine/anim/animator.h"

namespace zomilo {

class DigitRow;

// What the closed curtain shows.
enum class CurtainType {
    // The logo.
    title,
    // How many minigames of the batch are still to come.
    minigame,
    // The marbles of the survival run.
    marbles,
};

// The curtain: two toothed halves that snap shut, with one of three faces. Only SceneChangeController drives it.
class TransitionController final : public Component {
  public:
    // Builds the curtain in a field overlay.
    TransitionController();

    void UpdateTransitionType(CurtainType type);
    // Each is carried out once the curtain has come to rest, and is answered even if it is already that way.
    void Close() { transition.SetTrigger("transitionIn"); }
    void Open() { transition.SetTrigger("transitionOut"); }
    void ResetTransitionTriggers();

  private:
    void Update() override;

    Animator::Def Animations(Object& left, Object& right);
    void UpdateMinigameCounter();
    void StartUpdateMarbleCounter();
    void UpdateMarbleCounter();

    // Animation events.
    void TransitionClosed();
    void EndOut();
    void PlaySnap();

    Object& planes_;
    Object& badge_;
    // In the order of CurtainType.
    std::array<Object*, 3> faces_;
    DigitRow& minigameCounter_;
    DigitRow& marbleCounter_;
    Animator& transition;
    bool updatingMarbleCounter = false;
};

}  // namespace zomilo
