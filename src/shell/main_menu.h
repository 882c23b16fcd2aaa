#pragma once

#include "shell/wheel_controller.h"

namespace zomilo {

// The scene "MMU".
void BuildMainMenu(Object& scene);

// Shows what suits the device, and resets what a run has left behind.
class MMUController final : public Component {
  public:
    MMUController(Object& exitSign, Object& rotationSign) : exitButton(exitSign), rotationButton(rotationSign) {}
    void Start() override;

  private:
    Object& exitButton;
    Object& rotationButton;
};

// The menu proper.
class MMUWheelController final : public Component {
  public:
    // In the wheel's order. A screen that returns here puts its entry in `changeMMUselectionTo` of the game state.
    enum Entry { kPlay, kSurvival, kEndless, kCollection, kExit, kSettings, kRotation };

    explicit MMUWheelController(WheelController& wheel);

  private:
    void Start() override;
    void Update() override;

    void ActivateInput() { inputActive = true; }
    void ManageAccept();
    void ManageExit();
    void Choose();
    void Follow(Entry entry);
    void UpdateRotationIcons();
    void StartGame();
    void StartEndlessMode();
    void Exit();

    WheelController& wheelController;
    bool inputActive = false;
};

}  // namespace zomilo
