#pragma once

#include "shell/pause_screen.h"

namespace zomilo {

// The pause menu of every playable scene: continue, skip, exit and the rotation lock. It also owns the flags through
// which the game learns that the player has paused, skipped or is leaving. Its timers run in real time.
class PauseController final : public Component {
  public:
    enum Entry { kContinue, kSkip, kExit, kRotation };

    PauseController();

    // The menu is open and game time stands still.
    bool paused = false;
    // The player chose exit. It lasts until the next scene comes alive.
    bool exiting = false;

    // Set by a film while it plays, and by the prize machine while it has marbles to shoot: skip is offered.
    bool inCinematic = false;
    bool inPCK = false;
    // The player asked to skip. The film or the machine acts on it and clears it.
    bool skip = false;
    // Skip was chosen in this film, which cannot be paused any more. Each film clears it when it starts.
    bool inCinematicSkipped = false;
    // Seconds for which the player's key does not open the menu.
    float pauseCooldownTimer = 0;

    // Opening is refused during a curtain, a load and the end of a survival run.
    void TogglePause();
    // The player chose to continue, and the game is about to go on by itself.
    bool ResumeScheduled() const;
    // Takes that choice back and opens the menu again.
    void ForcePause();
    // Leaves the run for the menu that it came from.
    void Exit();

    // Locks the screen in its orientation or frees it, and stores the choice.
    void ToggleRotation();
    void UpdateRotationIcons();
    // The picture for a wheel's rotation entry, as things stand.
    Sprite RotationOverlay() const;

    const WheelController& Wheel() const { return wheelController; }

  private:
    using Action = void (PauseController::*)();

    void Awake() override;
    void Start() override { UpdateRotationIcons(); }
    void Update() override;

    void CheckOrientation();
    void TakeInput();
    void ManageInput();
    void ManageAccept();
    void Choose();
    void ScheduleResume();
    // One action is kept, in place of the one before.
    void Schedule(Action action, float seconds);
    void RunSchedule();

    bool CanOpen() const;
    void Open();
    void Close();
    void HideMenu();
    void ReloadWheel();

    void Unpause();
    void UnpauseQuick();
    void LoadMMU();
    void LoadSUR();
    void LoadMMUMusic();
    void LeaveRun();

    PauseScreen screen_;
    WheelController& wheelController;
    const Sprite rotationLocked_;
    const Sprite rotationFree_;

    // While above 0 the menu takes no input.
    float inputCoolDownTimer = 0;
    Action invokeCall = nullptr;
    float invokeTime = 0;
    float checkRotationTimer = 0;
};

inline Ref<PauseController> pauseController;

}  // namespace zomilo
