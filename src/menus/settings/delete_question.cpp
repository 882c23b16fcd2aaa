/*
 * Asks a keep-or-erase question on a wheel of two discs, about one profile or about everything.
 * Both questions are built once, and Ask shows one of them and sets deleteAll, which Accept reads
 * to choose what to erase. Update watches the wheel for the run of left moves that leads to the
 * second question. The erasing itself is scheduled, and runs some time after the choice.
 */
#include "menus/settings/delete_question.h"

#include "core/global_control.h"
#include "persistence/save_load_manager.h"
#include "shell/global_audio.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

const Sound deleteSound{"menus/sounds/delete"};
constexpr float kDeleteVolume = 0.9f;

constexpr int kMovesToDeleteAll = 10;

// Seconds after the choice.
constexpr float kChangeDelay = 0.25f;
constexpr float kSoundDelay = 0.5f;
// Counted from the same moment as the sound, which therefore starts 0.1 seconds before one profile
// is reset and 0.5 seconds before everything is deleted.
constexpr float kResetDelay = 0.6f;
constexpr float kDeleteAllDelay = 1;
// Seconds of closed curtain. The game restarts long before the second is over.
constexpr float kResetPause = 1;
constexpr float kDeleteAllPause = 999;

constexpr float kAnswersY = -1.5f;
constexpr Vec2 kPlatePosition{0, 1.25f};
constexpr Vec2 kHeadingPosition{0, 1.73f};
constexpr Vec2 kWarningPosition{0, 0.9f};

// All parts hang under one object, so a single SetActive shows or hides the whole question.
Object& SpawnQuestion(Object& parent, const Sheet& boards, Color background, std::string warning) {
    Object& question = parent.Spawn({.name = "Question"});
    SpawnBackground(question, background);
    SpawnPicture(question, boards["question"], kPlatePosition);
    SpawnText(question, {.text = std::move(warning), .size = 0.36f}, kWarningPosition);
    return question;
}

}  // namespace

// The heading is spawned on content and not on a question, because both questions use it. The big
// number belongs to deleteQuestion, which must stay declared above it.
SET_DeleteSelectionController::SET_DeleteSelectionController(MenuScreen& page, ProfileBoard& board)
    : WheelScreen(&page, kAnswersY, kQuickInputDelay),
      board_(board),
      deleteQuestion(SpawnQuestion(content, kMenuBoards, Color::Hex(0x8c3b8f),
                                   "Its minigames, skins, tracks, marbles\nand records will be lost for good.")),
      deleteAllQuestion(SpawnQuestion(content, kMenuBoards.With("rim", "#ff5f66").With("face", "#3d0f24"),
                                      Color::Hex(0x9c1f35),
                                      "Every save, here and in the cloud,\nand all settings will be lost for good.")),
      profileNumber(SpawnTitle(deleteQuestion, "ERASE", {}, tone::kRed)),
      heading_(SpawnText(content, {.size = 0.58f, .color = tone::kYellow}, kHeadingPosition)) {
    SpawnTitle(deleteAllQuestion, "ERASE ALL", kMenuIcons["profile-all"], tone::kRed);
    // In the order of Entry, since Accept compares the wheel's selection with kKeep.
    wheelController.ReplaceSprites({
        DiscEntry(kMenuIcons["keep"], tone::kGreen),
        DiscEntry(kMenuIcons["erase"], tone::kRed),
    });
}

// Each visit starts on the harmless answer, with the count of left moves and its cancellation
// cleared, so moves from an earlier visit do not add up.
void SET_DeleteSelectionController::Initialize(bool) {
    wheelController.ChangeSelectionAuto(kKeep);
    leftConsecutiveMoves = 0;
    movingLeftRegistered = deleteAllActivationCancelled = false;
    Ask(false);
}

void SET_DeleteSelectionController::Ask(bool aboutAll) {
    deleteAll = aboutAll;
    deleteQuestion.SetActive(!deleteAll);
    deleteAllQuestion.SetActive(deleteAll);
    profileNumber.sprite = profileNumbersBig.Current();
    heading_.text = deleteAll ? "Erase all 9 profiles?" : fmt::format("Erase profile {}?", globalControl->GetProfile());
}

void SET_DeleteSelectionController::Update() {
    WheelScreen::Update();
    if (inputActive) ManageDeleteAllActivation();
}

// Erasing one profile goes back to the page, and ResetSave follows while the curtain is down.
// Erasing everything does not go back: input stays off here until DeleteAll runs.
void SET_DeleteSelectionController::Accept() {
    if (Selection() == kKeep) return Back();
    Invoke(kSoundDelay, &SET_DeleteSelectionController::PlayDelete);
    if (deleteAll) {
        inputActive = false;
        sceneChangeController->ManualTransitionInOutAndroidCloud2(CurtainType::title, kDeleteAllPause);
        Invoke(kDeleteAllDelay, &SET_DeleteSelectionController::DeleteAll);
    } else {
        Back(kResetPause);
        Invoke(kResetDelay, &SET_DeleteSelectionController::ResetSave);
    }
}

// A move can last several frames but counts once, on the frame where movingLeft turns true. If it
// reads true, true, false, true, the count goes 1, 1, 1, 2. One move to the right ends the
// counting until the next Initialize.
void SET_DeleteSelectionController::ManageDeleteAllActivation() {
    deleteAllActivationCancelled |= wheelController.movingRight;
    if (deleteAllActivationCancelled) return;
    const bool counted = std::exchange(movingLeftRegistered, wheelController.movingLeft);
    if (wheelController.movingLeft && !counted && ++leftConsecutiveMoves == kMovesToDeleteAll) ChangeToDeleteAll();
}

void SET_DeleteSelectionController::ChangeToDeleteAll() {
    inputActive = false;
    // Stops the counting for good, so further left moves in the second question cannot start this
    // change again.
    deleteAllActivationCancelled = true;
    sceneChangeController->ManualTransitionInOut(CurtainType::title);
    Invoke(kChangeDelay, &SET_DeleteSelectionController::DoChangeToDeleteAll);
}

void SET_DeleteSelectionController::DoChangeToDeleteAll() {
    Ask(true);
    // Gives back the input that ChangeToDeleteAll took away for the length of the swap.
    ActivateInput();
}

void SET_DeleteSelectionController::ResetSave() {
    // Must come before UpdateProfile, which loads the profile again before it draws it.
    globalControl->ResetData();
    board_.UpdateProfile();
}

void SET_DeleteSelectionController::DeleteAll() {
    Preferences::Get().DeleteAll();
    saveLoadManager->DeleteAll();
}

void SET_DeleteSelectionController::PlayDelete() { globalAudio->Play(deleteSound, kDeleteVolume); }

}  // namespace zomilo
