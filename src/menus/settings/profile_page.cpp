#include "menus/settings/profile_page.h"

#include "core/global_control.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

constexpr std::string_view kCaptions[] = {"Change profile", "Erase this profile", "Back"};

// The countdown's looks at 1, 2 and 3. The icon jumps, so that it cannot be hit twice by mistake.
struct CountdownStep {
    Vec2 iconPosition;
    float scale;
    Color color;
};

constexpr auto kCountdown = std::to_array<CountdownStep>({
    {{0, -2.6875f}, 2, {255, 62, 62}},
    {{2.6875f, -2.6875f}, 1.5f, {255, 237, 0}},
    {{0, -2.6875f}, 1, kWhite},
});
constexpr Vec2 kCounterPosition{-2.6875f, -2.6875f};
// Seconds.
constexpr float kResetPause = 0.5f;

}  // namespace

SET_ProfileController::SET_ProfileController(MenuScreen& hub)
    : WheelScreen(&hub, kBelowProfileBoardY),
      board(content),
      caption_(content, kLowCaptionY),
      deleteCounterGO(content.Spawn({.name = "Countdown"})),
      deleteIcon(SpawnPicture(deleteCounterGO, kMenuIcons["bin"]).object()),
      deleteCounter(SpawnDigits(deleteCounterGO, {.position = kCounterPosition})),
      profileSelectionController(SpawnScreen<SET_ProfileSelectionController>(object(), *this)),
      deleteSelectionController(SpawnScreen<SET_DeleteSelectionController>(object(), *this, board)) {
    wheelController.ReplaceSprites({
        DiscEntry(kMenuIcons["choose-profile"], kProfileColor),
        DiscEntry(kMenuIcons["delete"], tone::kRed),
        BackEntry(),
    });
}

void SET_ProfileController::Initialize(bool comingBack) {
    // The board reads the file, which would drop what has not been saved. A profile that was never started has
    // nothing to lose, and may stand in for a damaged file whose copy in the cloud a save would replace.
    if (!comingBack && !globalControl->unlockedMinigames.empty()) globalControl->SaveData();
    board.UpdateProfile();
    wheelController.ChangeSelectionAuto(kChoose);
    ResetDeleteIcon();
}

void SET_ProfileController::UpdateInfo() { caption_.Show(kCaptions[Selection()]); }

void SET_ProfileController::Accept() {
    switch (Entry(Selection())) {
        case kChoose: return EnterAfterCloud(profileSelectionController);
        case kDelete: return EnterAfterCloud(deleteSelectionController);
        case kBack: return Back();
    }
}

bool SET_ProfileController::MayCancel() const { return !sceneChangeController->transitioning; }

void SET_ProfileController::ResetDeleteIcon() {
    deleteCount = int(kCountdown.size()) + 1;
    deleteCounterGO.SetActive(false);
}

void SET_ProfileController::Delete() {
    if (deleteCount <= 1) {
        sceneChangeController->ManualTransitionInOut(CurtainType::title, kResetPause);
        Invoke(kSwapDelay, &SET_ProfileController::ResetSave);
        return;
    }
    const CountdownStep& step = kCountdown[size_t(--deleteCount - 1)];
    deleteCounterGO.SetActive(true);
    deleteIcon.SetLocalPosition(step.iconPosition);
    deleteCounter.object().SetScale(step.scale);
    deleteCounter.SetColor(step.color);
    deleteCounter.Show(deleteCount);
}

void SET_ProfileController::ResetSave() {
    globalControl->ResetData();
    Initialize(true);
}

}  // namespace zomilo
