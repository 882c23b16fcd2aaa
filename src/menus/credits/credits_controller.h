#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "menus/credits/credits_pages.h"

namespace zomilo {

// The credits' pages on a card that is centred on its object: a text below up to three icons. It takes no input. The
// settings turn the pages by hand (SET_CreditsScreen), the first ending by a timer.
class SET_CreditsController final : public Component {
  public:
    explicit SET_CreditsController(int order = 0);

    std::vector<std::string> credits;
    std::vector<CreditsIconKeys> creditsIcons;
    // Counted from 1.
    int currentPage = 1;

    // The hidden unlock: the Vostek page, the accepts given on it since the last reveal, and whether the reveal shows.
    int vostekPage = kVostekPage;
    int vostekCounter = 0;
    bool activateSecretIfAccept = false;

    // The logo, which the first page shows in place of icons.
    Object& title;
    TextLabel& creditsText;
    std::array<SpriteRenderer*, 3> icons{};

    void InitializeCredits();
    void InitializeIcons();
    void InitializePageNumbers() { currentPage = 1; }
    int PageCount() const { return int(credits.size()); }
    // Both wrap around.
    void NextPage();
    void PreviousPage();
    void UpdatePage();

  private:
    void ManageIcons(const CreditsIconKeys& iconsString);
    void ShowIcon(size_t slot, size_t icon);
    void ShowSecretUnlock();

    std::vector<Sprite> iconSprites;
};

}  // namespace zomilo
