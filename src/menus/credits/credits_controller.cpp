/*
 * Shows the pages from CreditsPages one at a time, as a text with the logo or up to three icons.
 * InitializeCredits must run before a page is shown, since UpdatePage reads its lists with at(),
 * which throws while they are empty. Turning a page moves currentPage round the ring, then redraws
 * text and icons. The hidden reveal replaces the icons of one page when NextPage arrives there
 * with the right count in vostekCounter, which this class resets but does not raise.
 */
#include "menus/credits/credits_controller.h"

#include "core/global_control.h"
#include "menus/common/furniture.h"

namespace zomilo {
namespace {

const Sheet kArt{"menus/credits"};
const Sheet kLogo{"shell/logo"};

constexpr int kAcceptsToReveal = 3;

constexpr float kIconY = 1.2f;
constexpr float kIconSpacing = 2.1f;
constexpr float kIconScale = 0.8f;
constexpr float kIconSway = 5;
constexpr float kLogoScale = 0.7f;
constexpr Vec2 kTextPosition{0, -0.98f};
constexpr float kTextSize = 0.52f;

struct Icon {
    std::string_view key;
    Color color;
};

constexpr Color kRed{255, 85, 90};
constexpr Color kRevealRed{255, 85, 85};

// Each key is also the name of its symbol. The last three are the reveal, from left to right.
constexpr auto kIcons = std::to_array<Icon>({
    {"quellbrindar", kWhite},
    {"gameplay", kWhite},
    {"code", kWhite},
    {"art", kWhite},
    {"heart", kRed},
    {"velko", kWhite},
    {"music", kBlack},
    {"sound", kBlack},
    {"key", kRevealRed},
    {"open-lock", kWhite},
    {"key-mirrored", kRevealRed},
});
// The place of the first reveal key in kIcons: slots 0, 1 and 2 take 8, 9 and 10. An icon added
// ahead of them moves it.
constexpr size_t kFirstRevealIcon = 8;

// A light one, which does not blur the black icons.
constexpr DropShadow kShadowOnCard{.color = Color::Grey(170)};

Object& MakeLogo(Object& card, int order) {
    Object& logo = card.Spawn({.name = "Title", .position = {0, kIconY}, .z = -0.1f, .scale = Vec2(kLogoScale)});
    logo.Add<SpriteRenderer>({.sprite = kLogo["logo"], .order = order, .shadow = kShadowOnCard});
    return logo;
}

TextLabel& MakeText(Object& card, int order) {
    Object& text = card.Spawn({.name = "Text", .position = kTextPosition, .z = -0.1f});
    return text.Add<TextLabel>({.size = kTextSize, .color = kInk, .order = order});
}

SpriteRenderer& MakeIcon(Object& card, float x, int order) {
    Object& icon = card.Spawn({.name = "Icon", .position = {x, kIconY}, .z = -0.1f, .scale = Vec2(kIconScale)});
    // The middle slot's x is exactly 0, as (1 - 1) * 2.1 is; the outer two lean against it.
    AddSway(icon, x == 0 ? kIconSway : -kIconSway);
    return icon.Add<SpriteRenderer>({.order = order, .shadow = kShadowOnCard});
}

}  // namespace

SET_CreditsController::SET_CreditsController(int order)
    : title(MakeLogo(object(), order)), creditsText(MakeText(object(), order)) {
    SpawnSprite(object(), {.sprite = kArt["card"], .order = order, .shadow = DropShadow{}});
    for (size_t slot = 0; slot < icons.size(); ++slot) {
        icons[slot] = &MakeIcon(object(), (float(slot) - 1) * kIconSpacing, order);
    }
    // Kept in the order of kIcons, because ShowIcon uses one index for both.
    for (const Icon& icon : kIcons) iconSprites.push_back(kArt[icon.key]);
}

void SET_CreditsController::InitializeCredits() {
    // Emptied first, so that a second call does not double the pages.
    credits.clear();
    creditsIcons.clear();
    for (CreditsPage& page : CreditsPages(globalControl->version)) {
        credits.push_back(std::move(page.text));
        creditsIcons.push_back(page.icons);
    }
    vostekPage = kVostekPage;
}

void SET_CreditsController::InitializeIcons() {
    title.SetActive(true);
    for (SpriteRenderer* icon : icons) icon->sprite = {};
}

void SET_CreditsController::NextPage() {
    currentPage = currentPage < PageCount() ? currentPage + 1 : 1;
    UpdatePage();
    activateSecretIfAccept = false;
    // Has to come after UpdatePage, which would draw the page's own icons over the reveal, and
    // after the flag's reset, which would undo it. PreviousPage has no such call, so arriving
    // backwards does not reveal anything.
    ShowSecretUnlock();
}

void SET_CreditsController::PreviousPage() {
    currentPage = currentPage > 1 ? currentPage - 1 : PageCount();
    UpdatePage();
    activateSecretIfAccept = false;
}

void SET_CreditsController::UpdatePage() {
    const size_t page = size_t(currentPage - 1);
    creditsText.text = credits.at(page);
    ManageIcons(creditsIcons.at(page));
}

void SET_CreditsController::ManageIcons(const CreditsIconKeys& iconsString) {
    // The first key decides for the whole page.
    if (iconsString[0] == "title") return InitializeIcons();
    title.SetActive(false);
    for (size_t slot = 0; slot < icons.size(); ++slot) {
        const auto icon = std::ranges::find(kIcons, iconsString[slot], &Icon::key);
        // A key that is neither in kIcons nor "null" leaves the slot as the page before had it.
        if (icon != kIcons.end()) ShowIcon(slot, size_t(icon - kIcons.begin()));
        if (iconsString[slot] == "null") icons[slot]->sprite = {};
    }
}

void SET_CreditsController::ShowIcon(size_t slot, size_t icon) {
    icons[slot]->sprite = iconSprites[icon];
    icons[slot]->color = kIcons[icon].color;
}

void SET_CreditsController::ShowSecretUnlock() {
    // The count must be exactly 3; at 4 nothing shows. A reveal sets it back to 0.
    if (currentPage != vostekPage || vostekCounter != kAcceptsToReveal) return;
    vostekCounter = 0;
    activateSecretIfAccept = true;
    for (size_t slot = 0; slot < icons.size(); ++slot) ShowIcon(slot, kFirstRevealIcon + slot);
}

}  // namespace zomilo
