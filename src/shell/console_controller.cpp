/*
 * Joins the written lines into one text, breaks it to the width of the field and hands it to a
 * label on an overlay. AddText rebuilds the text from the stored lines, while ShowText and
 * ClearText bypass them. Those three do nothing unless active is set.
 */
#include "shell/console_controller.h"

#include "engine/runtime.h"
#include "shell/stage.h"

namespace zomilo {
namespace {

constexpr Color kBackground = kBlack.WithAlpha(200);
constexpr Vec2 kTextCorner{-3.85f, -3.85f};
constexpr float kFontSize = 0.26f;
// Letters that fit across the field.
constexpr size_t kColumns = 54;

Object& SpawnCanvas(Object& parent) {
    Object& canvas = SpawnFieldOverlay(parent, "ConsoleCanvas");
    canvas.SetActive(false);
    canvas.Add<Fill>({.size = {kFieldSize, kFieldSize}, .color = kBackground, .order = order::kConsole});
    return canvas;
}

TextLabel& SpawnLabel(Object& canvas) {
    return canvas.Spawn({.name = "Text", .position = kTextCorner})
        .Add<TextLabel>({.size = kFontSize, .anchor = TextLabel::kBottomLeft, .order = order::kConsole});
}

std::string Wrapped(std::string_view text) {
    std::string wrapped;
    size_t column = 0;
    for (const char letter : text) {
        // Breaks only before a 55th letter, so a line of exactly 54 followed by its own newline
        // gets no blank row.
        if (letter != '\n' && column == kColumns) wrapped += '\n';
        column = letter == '\n' ? 0 : column % kColumns + 1;
        wrapped += letter;
    }
    return wrapped;
}

}  // namespace

// The class declares canvas before txt, so it is built first, as the label is spawned on it.
ConsoleController::ConsoleController() : canvas(SpawnCanvas(object())), txt(SpawnLabel(canvas)) {}

void ConsoleController::Awake() {
    if (!consoleController) consoleController = this;
}

void ConsoleController::AddText(std::string t) {
    if (!active) return;
    std::shift_left(lines.begin(), lines.end(), 1);
    lines.back() = std::move(t);

    std::string allLines = lines.front();
    for (const std::string& line : std::span(lines).subspan(1)) {
        if (!line.empty()) allLines += '\n' + line;
    }
    canvas.SetActive(true);
    Show(std::move(allLines));
}

void ConsoleController::ShowText(std::string t) {
    if (!active) return;
    // The text given here is not stored among the lines: the next AddText replaces it with the
    // last added line and the new one.
    ForgetOlderLines();
    canvas.SetActive(true);
    Show(std::move(t));
}

void ConsoleController::ClearText() {
    if (!active) return;
    ForgetOlderLines();
    Show({});
}

void ConsoleController::ForgetOlderLines() { std::fill(lines.begin(), lines.end() - 1, std::string{}); }

void ConsoleController::Show(std::string text) {
    text_ = std::move(text);
    // The added breaks go to the label only; text_ stays as it was written.
    txt.text = Wrapped(text_);
}

void PositionDebugger::Update() { Log("{}", object().X()); }

}  // namespace zomilo
