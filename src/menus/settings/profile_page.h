#pragma once

#include "menus/settings/delete_question.h"
#include "menus/settings/profile_picker.h"

namespace zomilo {

// Shows the current profile, and offers to change or to erase it.
class SET_ProfileController final : public WheelScreen {
  public:
    enum Entry { kChoose, kDelete, kBack };

    explicit SET_ProfileController(MenuScreen& hub);

    ProfileBoard board;

    // Another way to erase the profile, for a button to call: it counts down from 3, and the fourth call erases.
    void Delete();

  private:
    void Initialize(bool comingBack) override;
    void UpdateInfo() override;
    void Accept() override;
    bool MayCancel() const override;

    void ResetDeleteIcon();
    void ResetSave();

    Caption caption_;
    Object& deleteCounterGO;
    Object& deleteIcon;
    DigitRow& deleteCounter;
    int deleteCount = 0;

    SET_ProfileSelectionController& profileSelectionController;
    SET_DeleteSelectionController& deleteSelectionController;
};

}  // namespace zomilo
