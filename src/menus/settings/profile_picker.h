#pragma once

#include "menus/common/value_picker.h"
#include "menus/settings/profile_board.h"
#include "shell/number_wheel_controller.h"

namespace zomilo {

// Steps through the nine profiles. Each is loaded as it is shown; cancel loads the first one again.
class SET_ProfileSelectionController final : public ValuePicker {
  public:
    explicit SET_ProfileSelectionController(MenuScreen& page);

    ProfileBoard board;

  private:
    void Initialize(bool comingBack) override;
    void Minus() override;
    void Plus() override;
    void Accept() override;
    void Cancel() override;

    void Select(int profile);

    NumberWheelController& numberWheelController;
    Caption caption_;
    int selection = 0;
    int originalProfile = 0;
};

}  // namespace zomilo
