#pragma once

#include "menus/common/wheel_screen.h"
#include "menus/survival/score_board.h"

namespace zomilo {

// The survival menu's entries, and the board that follows them.
class SUR_WheelController {
  public:
    SUR_WheelController(WheelController& wheel, Object& parent);

    // kMix, every minigame's code and kMax. The wheel's last entry, the way back, comes after them.
    std::vector<std::string_view> minigames;
    SUR_ScoresController& scoresController;

    // Leaves out what is locked, and turns to the entry of the last run.
    void Initialize();
    void UpdateBoard();

  private:
    WheelController& wheelController;
    Caption caption_;
};

// The survival menu: starts a run on the entry in the middle.
class SURInput final : public WheelScreen {
  public:
    SURInput();

    SUR_WheelController SUR_wheelController;

  private:
    void Initialize(bool) override { SUR_wheelController.Initialize(); }
    void UpdateInfo() override { SUR_wheelController.UpdateBoard(); }
    bool MayAccept() const override;
    void Accept() override;

    void StartGame();
};

}  // namespace zomilo
