#pragma once

#include "menus/collection/toggle_list.h"

namespace zomilo {

// Which of the unlocked minigames the runs may pick.
class COL_Minigames_Controller final : public ToggleList {
  public:
    explicit COL_Minigames_Controller(MenuScreen& hub);

  private:
    void Initialize(bool comingBack) override;
    bool* EnabledFlag() const override;
    std::string_view Describe(bool enabled) const override { return enabled ? "Played in runs" : "Left out of runs"; }
};

}  // namespace zomilo
