/*
 * Maps the touches, or the mouse, onto a grid of three by three cells and compares each frame with
 * the one before to find new presses and slides. A separate component refits the canvas when the
 * screen's size in pixels changes.
 */
#include "shell/pause_buttons.h"

#include "engine/runtime.h"

namespace zomilo {
namespace {

constexpr int kButtonsAcross = 3;

std::vector<Vec2> PressedPixels() {
    const Input& input = Input::Get();
    std::vector<Vec2> pixels;
    // A finger that has just lifted is left out, so its button is released in this frame.
    for (const Touch& touch : input.Touches()) {
        if (touch.phase != Touch::Phase::ended) pixels.push_back(touch.position);
    }
    if (input.Touches().empty() && input.Held(Control::mouseLeft)) pixels.push_back(input.MousePosition());
    return pixels;
}

}  // namespace

void PauseButtonsCanvasTransformController::Update() {
    const Screen& screen = Screen::Get();
    // The stored sizes start at 0, so the first update fits the canvas too.
    if (screen.Width() == previousWidth && screen.Height() == previousHeight) return;
    previousWidth = screen.Width();
    previousHeight = screen.Height();
    UpdateCanvasTransform();
}

void PauseButtonsInputController::Awake() {
    if (!pauseButtonsInputController) pauseButtonsInputController = this;
}

void PauseButtonsInputController::Update() {
    const Flags before = std::exchange(bTouch, HeldButtons());
    bool left = false;
    for (size_t i = 0; i < bTouch.size(); ++i) {
        bControl[i] = bTouch[i] && !before[i];
        left |= before[i] && !bTouch[i];
    }
    // Sliding from button 0 to 1 within one frame starts a swipe, which lasts until no button is
    // held.
    swipe = bTouch != Flags{} && (swipe || (left && bControl != Flags{}));
}

PauseButtonsInputController::Flags PauseButtonsInputController::HeldButtons() const {
    Flags held{};
    for (const Vec2 pixel : PressedPixels()) {
        const Vec2 point = object().ToWorld().Inverse().Point(Screen::Get().ToWorld(pixel));
        const Vec2 fromTopLeft = Vec2{point.x, -point.y} / kFieldSize + 0.5f;
        const glm::ivec2 cell(glm::floor(fromTopLeft * float(kButtonsAcross)));
        // The middle of the field gives 1.5 on both axes, hence cell (1, 1) and button 4. Clamping
        // changes a cell outside the grid, which drops that point.
        if (cell == glm::clamp(cell, 0, kButtonsAcross - 1)) held[size_t(cell.y * kButtonsAcross + cell.x)] = true;
    }
    return held;
}

}  // namespace zomilo
