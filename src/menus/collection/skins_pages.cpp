/*
 * Leafs through one page of skins per unlocked minigame, plus a last page that leads back. A
 * single page object serves for all of them: Turn changes the index, UpdateSkins refills the slots
 * or shows the back page, and the animator slides the result in. Accept opens the individual skins
 * of the minigame on show, and returning from there keeps the page.
 */
#include "menus/collection/skins_pages.h"

#include "core/global_control.h"
#include "runs/minigame_art.h"
#include "shell/global_audio.h"
#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

// The golden skin has the middle.
constexpr std::array<int, kSkinCount> kSkinOfSlot{0, 1, 2, 3, kGoldenSkin, 4, 5, 6, 7};
constexpr int kColumns = 3;
constexpr float kSlotSpacing = 2.04f;
constexpr float kPageY = -0.75f;
constexpr float kArrowX = 3.52f;

// A page slides in from the side, in that many seconds and units.
constexpr float kTurnTime = 0.18f;
constexpr float kTurnDistance = 0.9f;

// Centres the grid on the page, with the first row on top. Slot 0 lies at (-2.04, 2.04); slot 5
// has column 2 and row 1, which gives (2.04, 0).
Vec2 SlotPosition(int slot) { return kSlotSpacing * Vec2{slot % kColumns - 1, 1 - slot / kColumns}; }

Object& SpawnBackPage(Object& page) {
    Object& back = page.Spawn({.name = "BackPage", .position = {0, 0.6f}});
    const WheelEntry entry = BackEntry();
    SpawnRays(back, {});
    SpriteRenderer& disc = SpawnPicture(back, entry.bigIcon);
    disc.color = entry.color;
    SpawnSprite(disc.object(), {.sprite = entry.bigIconOverlay});
    AddSway(disc.object(), 4);
    Caption(back, kCaptionY - kWheelY).Show("Back");
    return back;
}

// `side` is -1 or 1.
void SpawnArrow(Object& parent, std::string_view symbol, float side) {
    const float x = side * kArrowX;
    SpriteRenderer& arrow = SpawnPicture(parent, kShellIcons[symbol], {x, kPageY}, 0.7f);
    arrow.color = tone::kYellow;
    // Nudges the arrow outwards and back: the right one goes from 3.52 to 3.6, the left one from
    // -3.52 to -3.6. Starting and ending at x keeps the loop free of jumps.
    const Track beckon = track::X(arrow.object(), {{0, x}, {0.5f, x + side * 0.08f, Ease::inOut}, {1, x, Ease::inOut}});
    AddClip(arrow.object(), {.length = 1, .loop = true, .tracks = {beckon}});
}

Animator::Def TurnsOf(Object& page) {
    const auto slide = [&page](std::string name, float from) {
        return Animator::State{
            .name = std::move(name),
            .length = kTurnTime,
            .tracks = {track::X(page, {{0, from}, {kTurnTime, 0, Ease::outBack}})},
        };
    };
    // The page comes from the side it is turned towards: "next" starts at 0.9 and "previous" at
    // -0.9, and both end at 0.
    return {.states = {slide("rest", 0), slide("next", kTurnDistance), slide("previous", -kTurnDistance)}};
}

}  // namespace

COL_SkinsController::COL_SkinsController(MenuScreen& hub)
    : ValuePicker(&hub, kInputDelay),
      page_(content.Spawn({.name = "Page", .position = {0, kPageY}})),
      skinsGO(page_.Spawn({.name = "Skins"})),
      backIcon(SpawnBackPage(page_)),
      pageAnimator_(page_.Add<Animator>(TurnsOf(page_))),
      skinsIcon_(kMenuIcons["skins"]),
      titleIconOverlaySR(SpawnTitle(content, "SKINS", {}, tone::kPink)),
      individualSkins(SpawnScreen<COL_IndividualSkinsController>(object(), *this, hub)) {
    SpawnBackground(content, kSkinsBackground);
    SpawnArrow(content, "left", -1);
    SpawnArrow(content, "right", 1);
    for (int slot = 0; slot < kSkinCount; ++slot) {
        // The slot's place and the skin's number differ: the middle slot, 4, holds the golden
        // skin, and slots 5 to 8 hold skins 4 to 7.
        slots.emplace_back(skinsGO, SlotPosition(slot), kSkinOfSlot[size_t(slot)]);
    }
}

void COL_SkinsController::Initialize(bool comingBack) {
    // Coming back keeps the list and the page, but the slots are still refreshed, since switches
    // may have changed meanwhile.
    if (!comingBack) {
        minigames.assign(kMinigameCodes.begin(), kMinigameCodes.end());
        std::erase_if(minigames, [](std::string_view code) { return !globalControl->IsMinigameUnlocked(code); });
        currentMinigame = 0;
    }
    UpdateSkins();
}

void COL_SkinsController::Accept() {
    // Checked first, because on the back page the index equals minigames.size() and has no code to
    // read.
    if (OnBackPage()) return Back();
    individualSkins.minigameName = minigames[size_t(currentMinigame)];
    Enter(individualSkins);
}

void COL_SkinsController::Turn(int direction) {
    // The bound is the size itself, to include the back page: 4 minigames make pages 0 to 4. With
    // none unlocked, page 0 is the back page.
    currentMinigame = Wrapped(currentMinigame + direction, 0, int(minigames.size()));
    // The new contents are in place before the slide begins.
    UpdateSkins();
    pageAnimator_.Play(direction > 0 ? "next" : "previous");
    globalAudio->PlayMoveSelection();
}

void COL_SkinsController::UpdateSkins() {
    backIcon.SetActive(OnBackPage());
    skinsGO.SetActive(!OnBackPage());
    if (OnBackPage()) {
        titleIconOverlaySR.sprite = skinsIcon_;
        return;
    }
    const std::string_view minigame = minigames[size_t(currentMinigame)];
    titleIconOverlaySR.sprite = MinigameIcon(minigame);
    for (const SkinSlot& slot : slots) slot.Show(minigame);
}

}  // namespace zomilo
