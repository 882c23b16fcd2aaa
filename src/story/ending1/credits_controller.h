#pragma once

#include "engine/runtime.h"
#include "menus/credits/credits_controller.h"

namespace zomilo::film {

// Turns the credits' pages by a timer, faster and faster, from the second page to the last.
class Ending1CreditsController final : public Component {
  public:
    Ending1CreditsController(SET_CreditsController& pages, Object& elements, Object& logo)
        : creditsController(pages), creditsElements(elements), title(logo) {}

    void ShowTitle() { title.SetActive(true); }
    void HideTitle() { title.SetActive(false); }
    void StartCredits();
    // Only hides the pages: a roll that is still running goes on out of sight.
    void EndCredits() { creditsElements.SetActive(false); }

    void Update() override;

    SET_CreditsController& creditsController;
    Object& creditsElements;
    Object& title;
    bool creditsShowing = false;

  private:
    void LastCredit();

    // Seconds to the next page, and the pages turned so far.
    float timer = 0;
    int index = 0;
};

}  // namespace zomilo::film
