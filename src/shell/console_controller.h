#pragma once

#include <array>
#include <string>

#include "engine/draw/text_label.h"

namespace zomilo {

// Twenty lines of diagnostics over the play field. The game state switches it on and off; while it is off, what is
// written to it is lost.
class ConsoleController final : public Component {
  public:
    ConsoleController();

    bool active = false;
    // Hidden until the console is switched on.
    Object& canvas;

    // Adds a line, and drops the oldest.
    void AddText(std::string t);
    // Shows this alone. Of the lines, only the newest is kept.
    void ShowText(std::string t);
    void ClearText();
    // What is shown.
    const std::string& Text() const { return text_; }

  private:
    void Awake() override;

    void ForgetOlderLines();
    void Show(std::string text);

    TextLabel& txt;
    // The newest is last.
    std::array<std::string, 20> lines;
    std::string text_;
};

inline Ref<ConsoleController> consoleController;

// A tool for building scenes: logs its object's x in every frame.
class PositionDebugger final : public Component {
  public:
    void Update() override;
};

}  // namespace zomilo
