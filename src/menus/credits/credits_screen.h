#pragma once

#include "menus/common/furniture.h"
#include "menus/common/value_picker.h"
#include "menus/credits/credits_controller.h"
#include "shell/number_wheel_controller.h"

namespace zomilo {

// The credits in the settings: the player turns the pages, above a page counter.
class SET_CreditsScreen final : public ValuePicker {
  public:
    explicit SET_CreditsScreen(MenuScreen& hub);

    SET_CreditsController& pages;

  private:
    void Initialize(bool comingBack) override;
    void Minus() override;
    void Plus() override;
    void Accept() override;
    void Close() override { pages.activateSecretIfAccept = false; }

    void UpdatePageNumber();
    void UnlockAll();

    NumberWheelController& numberWheelController;
    DigitRow& pageNumber_;
    DigitRow& pageCount_;
    Pop pop_;
};

}  // namespace zomilo
