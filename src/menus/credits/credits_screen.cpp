/*
 * Shows the credits a page at a time, with the page number and page count on the dial of a number
 * wheel. The controller in pages owns the position: Minus and Plus move it first, then turn the
 * wheel, and UpdatePageNumber copies the result to the counter.
 */
#include "menus/credits/credits_screen.h"

#include "core/global_control.h"
#include "shell/global_audio.h"
#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

const Sound secretClip{"menus/sounds/secret"};
constexpr float kSecretVolume = 0.9f;

constexpr Vec2 kCardPosition{0, 1.5f};
constexpr float kCardScale = 0.95f;
constexpr Vec2 kCounterPosition{0, -2};
constexpr float kCounterScale = 0.58f;
constexpr int kCounterPlaces = 2;

// On that side of the slash: -1 or 1.
DigitRow& SpawnCounter(Object& dial, float side, Color color) {
    // A centred row of two glyphs at 1.5 glyph widths reaches from 0.5 to 2.5, which leaves the
    // middle free for the slash.
    const float x = side * 1.5f * kGlyphWidth * kCounterScale;
    return SpawnDigits(dial, {.position = {x, 0}, .scale = kCounterScale, .color = color});
}

}  // namespace

// Members are built in the order of their declaration, so the wheel must stay declared above the
// two counters that are spawned on its dial.
SET_CreditsScreen::SET_CreditsScreen(MenuScreen& hub)
    : ValuePicker(&hub),
      pages(content.Spawn({.name = "Credits", .position = kCardPosition, .scale = Vec2(kCardScale)})
                .Add<SET_CreditsController>()),
      numberWheelController(SpawnNumberWheel(content, kCounterPosition)),
      pageNumber_(SpawnCounter(numberWheelController.dial, -1, tone::kYellow)),
      pageCount_(SpawnCounter(numberWheelController.dial, 1, kWhite)),
      pop_(pages.object(), 0.93f) {
    SpawnMenuFloor(content);
    SpawnPicture(numberWheelController.dial, kMenuBoards["slash"], {}, kCounterScale);
    numberWheelController.ChangeToLeftRight();
}

void SET_CreditsScreen::Initialize(bool) {
    pages.InitializeCredits();
    pages.InitializeIcons();
    pages.InitializePageNumbers();
    pages.UpdatePage();
    pageCount_.Show(pages.PageCount(), kCounterPlaces);
    UpdatePageNumber();
}

void SET_CreditsScreen::Minus() {
    pages.PreviousPage();
    numberWheelController.Minus();
    UpdatePageNumber();
}

void SET_CreditsScreen::Plus() {
    pages.NextPage();
    numberWheelController.Plus();
    UpdatePageNumber();
}

void SET_CreditsScreen::UpdatePageNumber() {
    pageNumber_.Show(pages.currentPage, kCounterPlaces);
    pop_.Play();
}

// The secret is tested first, so accepting with the flag set does not raise vostekCounter. The
// flag is read before Back because Close clears it; UnlockAll, once scheduled, does not look at it
// again.
void SET_CreditsScreen::Accept() {
    if (pages.activateSecretIfAccept) {
        Invoke(kSwapDelay, &SET_CreditsScreen::UnlockAll);
    } else if (pages.currentPage == pages.vostekPage) {
        ++pages.vostekCounter;
    }
    Back();
}

void SET_CreditsScreen::UnlockAll() {
    globalControl->UnlockAllCheat();
    globalAudio->Play(secretClip, kSecretVolume);
}

}  // namespace zomilo
