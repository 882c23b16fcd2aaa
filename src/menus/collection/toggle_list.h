#pragma once

#include "menus/common/furniture.h"
#include "menus/common/wheel_screen.h"

namespace zomilo {

// A list of the collection whose items accept switches on and off. It opens on its first entry, and saves when it
// closes.
class ToggleList : public WheelScreen {
  public:
    // The switch of the item in the middle. It is empty on a way out.
    SpriteRenderer& enabledSR;

  protected:
    // The height of the switch, between the wheel and the caption.
    static constexpr float kSwitchY = -1.8f;

    explicit ToggleList(MenuScreen& owner);

    // The profile's flag of the item in the middle, or null on a way out.
    virtual bool* EnabledFlag() const = 0;
    // What that flag means, for the caption.
    virtual std::string_view Describe(bool enabled) const = 0;
    // The ways out.
    virtual void Leave() { Back(); }
    virtual std::string_view WayOut() const { return "Back"; }

    void Initialize(bool comingBack) override;
    void UpdateInfo() override { UpdateSwitch(); }
    void Close() override;

  private:
    void Accept() final;
    void UpdateSwitch();

    const std::array<Sprite, 2> enabledSprites;
    Pop pop_;
    Caption caption_;
};

}  // namespace zomilo
