#pragma once

#include <optional>
#include <string>

#include "engine/draw/drawable.h"

namespace zomilo {

// Text in the game's font. Lines break at "\n" only.
class TextLabel final : public Drawable {
  public:
    // Where the object lies in the block of text, as fractions of it from the top left.
    static constexpr Vec2 kCentered{0.5f, 0.5f};
    static constexpr Vec2 kTopLeft{0, 0};
    static constexpr Vec2 kBottomLeft{0, 1};

    struct Def {
        std::string text;
        // The font's size in world units. A line is 1.25 times as high, a letter about 0.55 times as wide.
        float size = 0.5f;
        Vec2 anchor = kCentered;
        Color color;
        int order = 0;
        bool outlined = false;
        std::optional<DropShadow> shadow;
        // Above 1 for text that is shown enlarged.
        float detail = 1;
    };

    explicit TextLabel(Def def) : Drawable(def.color, def.order), text(def.text), def_(std::move(def)) {}
    void Emit(std::vector<DrawItem>& items) const override;

    std::string text;

  private:
    Def def_;
};

}  // namespace zomilo
