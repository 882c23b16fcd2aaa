/*
 * Lets the player step through the sizes from ListResolutions, and changes the window and the
 * stored size only on Accept. Select is the one place that sets the index, the two figures and the
 * wheel's buttons, so they stay in agreement. While the screen is open, a change of the window
 * from elsewhere rebuilds the list and moves the selection to the new size.
 */
#include "menus/settings/resolution_picker.h"

#include "persistence/preference_keys.h"
#include "shell/menu_backdrop.h"

namespace zomilo {
namespace {

constexpr Vec2 kPickerPosition{0, 0.5f};
constexpr float kBoardScale = 0.87f;
// On the board. The figures end at one x.
constexpr float kFigureEnd = 1.62f;
constexpr float kWidthY = 0.5f;
constexpr float kHeightY = -0.47f;
constexpr float kFigureScale = 0.58f;
constexpr float kDigitWidth = kGlyphWidth * kFigureScale;

constexpr int kLargestOfFiveDigits = 99999;
constexpr int kLargestOfFourDigits = 9999;

WindowState CurrentWindow() { return {Screen::Get().Width(), Screen::Get().Height(), Screen::Get().Fullscreen()}; }

}  // namespace

// The digits' x is only a start value, which Show replaces. The dot is centred in the last digit's
// cell, left of kFigureEnd.
SET_ScreenResolutionController::Figure::Figure(Object& board, float y)
    : digits(SpawnDigits(board, {.position = {0, y}, .scale = kFigureScale, .align = Align::right})),
      dot(SpawnPicture(board, kMenuBoards["dot"], {kFigureEnd - kDigitWidth / 2, y}, kFigureScale).object()) {}

void SET_ScreenResolutionController::Figure::Show(int pixels) {
    // Decided before the loop shrinks the number: 123456 becomes 12345, then 1234, and moves one
    // digit to the left to make room for the dot. 12345 itself fits and is shown whole.
    const bool tooLong = pixels > kLargestOfFiveDigits;
    while (tooLong && pixels > kLargestOfFourDigits) pixels /= 10;
    digits.Show(pixels);
    digits.object().SetLocalX(tooLong ? kFigureEnd - kDigitWidth : kFigureEnd);
    dot.SetActive(tooLong);
}

SET_ScreenResolutionController::SET_ScreenResolutionController(MenuScreen& menu)
    : ValuePicker(&menu),
      numberWheelController(SpawnNumberWheel(content, kPickerPosition)),
      board(SpawnPicture(numberWheelController.dial, kMenuBoards["size-board"], {}, kBoardScale).object()),
      xNumbers(board, kWidthY),
      yNumbers(board, kHeightY) {
    SpawnRays(content, kPickerPosition);
    SpawnMenuFloor(content);
    SpawnTitle(content, "RESOLUTION", kMenuIcons["resolution"], kResolutionColor);
    Caption(content, kCaptionY - 0.35f).Show("Use this size");
}

void SET_ScreenResolutionController::Update() {
    ValuePicker::Update();
    // Compared on each frame, so a new size or a switch of full screen is noticed without an
    // event.
    if (IsOpen() && window_ != CurrentWindow()) InitializeResolutions();
}

void SET_ScreenResolutionController::InitializeResolutions() {
    // Remembered first, so that the list and the check in Update refer to the same window;
    // otherwise Update would rebuild the list on each frame.
    window_ = CurrentWindow();
    const Screen& screen = Screen::Get();
    ResolutionList list = ListResolutions(screen.Resolutions(), screen.CurrentResolution().refreshRate, window_);
    resolutions = std::move(list.resolutions);
    Select(list.selection);
}

bool SET_ScreenResolutionController::MayStep(int direction) const {
    // Adding 1 on the left avoids size() - 1, which would wrap around for an empty list.
    return direction < 0 ? resolutionSelection > 0 : resolutionSelection + 1 < resolutions.size();
}

void SET_ScreenResolutionController::Minus() {
    // Relies on MayStep having allowed the step: from index 0 the unsigned subtraction would wrap
    // to a huge index.
    Select(resolutionSelection - 1);
    numberWheelController.Minus();
}

void SET_ScreenResolutionController::Plus() {
    Select(resolutionSelection + 1);
    numberWheelController.Plus();
}

void SET_ScreenResolutionController::Select(size_t index) {
    resolutionSelection = index;
    xNumbers.Show(resolutions[index].width);
    yNumbers.Show(resolutions[index].height);
    // At either end of the list the button that leads out of it is switched off; a single entry
    // switches off both.
    numberWheelController.ToggleMinus(MayStep(-1));
    numberWheelController.TogglePlus(MayStep(1));
}

void SET_ScreenResolutionController::Accept() {
    Apply();
    Back();
}

void SET_ScreenResolutionController::Apply() {
    const Resolution& size = resolutions[resolutionSelection];
    // Passes on the present full-screen state, so only the size changes.
    Screen::Get().SetResolution(size.width, size.height, Screen::Get().Fullscreen());
    Preferences::Get().SetInt(pref::kResolutionX, size.width);
    Preferences::Get().SetInt(pref::kResolutionY, size.height);
}

}  // namespace zomilo
