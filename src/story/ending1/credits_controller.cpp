#include "story/ending1/credits_controller.h"

namespace zomilo::film {
namespace {

// Seconds. After the first page each is shown a little shorter than the one before.
constexpr float kFirstPageTime = 2.5f;
constexpr float kOriginalTime = 2;
constexpr float kQuickening = 0.125f;
constexpr float kShortestTime = 0.2f;

}  // namespace

void Ending1CreditsController::StartCredits() {
    creditsElements.SetActive(true);
    timer = kFirstPageTime;
    creditsShowing = true;
    creditsController.InitializeCredits();
    creditsController.InitializeIcons();
    creditsController.InitializePageNumbers();
    // The film has shown its own title, so the title page is passed over.
    creditsController.NextPage();
}

void Ending1CreditsController::Update() {
    if (!creditsShowing) return;
    timer -= Time::Delta();
    if (timer >= 0) return;
    if (creditsController.currentPage >= creditsController.PageCount() - 1) return LastCredit();

    creditsController.NextPage();
    ++index;
    timer = std::max(kShortestTime, kOriginalTime - kQuickening * float(index));
}

void Ending1CreditsController::LastCredit() {
    creditsShowing = false;
    creditsController.NextPage();
}

}  // namespace zomilo::film
