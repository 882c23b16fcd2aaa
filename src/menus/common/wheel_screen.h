#pragma once

#include "menus/common/menu_screen.h"
#include "shell/wheel_controller.h"

namespace zomilo {

// A screen whose choices are the entries of a carousel.
class WheelScreen : public MenuScreen {
  public:
    WheelController& wheelController;

  protected:
    WheelScreen(Owner owner, float wheelY, float inputDelay = kInputDelay);

    // Shows what belongs to the entry in the middle: on opening, and as soon as a slide begins.
    virtual void UpdateInfo() {}

    void Update() override;

    size_t Selection() const { return size_t(wheelController.selection); }
    bool OnLastEntry() const { return Selection() + 1 == wheelController.entries.size(); }
    // Changes the picture on a disc.
    void SetOverlay(size_t entry, Sprite overlay);

  private:
    void LateUpdate() override;
    void ResetInput() final;
    void Opened() final { FollowSelection(); }

    void FollowSelection();

    size_t followed_ = 0;
};

}  // namespace zomilo
