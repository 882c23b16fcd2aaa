#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "engine/world/object.h"

namespace zomilo {

// At scale 1 a digit or capital is this many units wide, and 1.25 high.
inline constexpr float kGlyphWidth = 0.875f;

// Which part of a row lies at its position.
enum class Align { left, center, right };

struct GlyphStyle {
    Vec2 position{};
    float scale = 1;
    Align align = Align::center;
    Color color;
    int order = 0;
    std::optional<DropShadow> shadow = DropShadow{};
};

// A number in the game's own digits. It is empty until it is given one.
class DigitRow final : public Component {
  public:
    explicit DigitRow(const GlyphStyle& style);

    // Zeros in front fill it up to that many places. A negative number shows as 0.
    void Show(int number, int places = 1);
    void Hide();
    void SetColor(Color color);
    // What is shown: empty while hidden.
    const std::string& Text() const { return text_; }

  private:
    void Draw(std::string text);

    GlyphStyle style_;
    const std::vector<Sprite> digits_;
    std::vector<SpriteRenderer*> slots_;
    std::string text_;
};

// SpawnDigits(board, {.position = {0, 2}, .scale = 0.5f}).Show(42);
DigitRow& SpawnDigits(Object& parent, const GlyphStyle& style = {});

// Fixed capitals, digits and spaces of the same make. Each glyph is a child of the object that is returned.
Object& SpawnWord(Object& parent, std::string_view word, const GlyphStyle& style = {});

}  // namespace zomilo
