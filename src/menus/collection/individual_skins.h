#pragma once

#include "core/progress.h"
#include "menus/collection/toggle_list.h"
#include "shell/digit_row.h"

namespace zomilo {

// Which of its nine skins one minigame may wear.
class COL_IndividualSkinsController final : public ToggleList {
  public:
    // They follow the nine skins.
    enum Entry { kCollection = kSkinCount, kBack };

    COL_IndividualSkinsController(MenuScreen& skinsPages, MenuScreen& hub);

    // Set it before the view opens.
    std::string_view minigameName;

  private:
    void Initialize(bool comingBack) override;
    void UpdateInfo() override;
    bool* EnabledFlag() const override;
    std::string_view Describe(bool enabled) const override;
    void Leave() override;
    std::string_view WayOut() const override;

    void SetWheel();
    bool OnSkin() const { return Selection() < kCollection; }
    // Of the skin in the middle.
    int Copies() const;

    MenuScreen& controller;
    SpriteRenderer& titleIconOverlaySR;
    Object& copies_;
    DigitRow& number_;
    Object& medalGO;
};

// Behind both screens of skins.
inline constexpr Color kSkinsBackground = Color::Hex(0xd65aa0);

}  // namespace zomilo
