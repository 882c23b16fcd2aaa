#pragma once

#include "menus/common/wheel_screen.h"
#include "menus/settings/profile_board.h"

namespace zomilo {

// Asks whether to erase the current profile. Ten moves to the left, and none to the right, make it a question about
// everything that the game has stored.
class SET_DeleteSelectionController final : public WheelScreen {
  public:
    enum Entry { kKeep, kErase };

    // `board` is the page's.
    SET_DeleteSelectionController(MenuScreen& page, ProfileBoard& board);

    bool deleteAll = false;

  private:
    void Update() override;

    void Initialize(bool comingBack) override;
    void Accept() override;

    void Ask(bool aboutAll);
    void ManageDeleteAllActivation();
    void ChangeToDeleteAll();
    void DoChangeToDeleteAll();
    void ResetSave();
    void DeleteAll();
    void PlayDelete();

    ProfileBoard& board_;
    const ProfileIcons profileNumbersBig;
    Object& deleteQuestion;
    Object& deleteAllQuestion;
    SpriteRenderer& profileNumber;
    TextLabel& heading_;

    int leftConsecutiveMoves = 0;
    // The running move to the left has been counted.
    bool movingLeftRegistered = false;
    bool deleteAllActivationCancelled = false;
};

}  // namespace zomilo
