/*
 * Splits a label into lines and emits one text item for each line that is not empty, placed from
 * the top down.
 */
#include "engine/draw/text_label.h"

#include <sstream>

namespace zomilo {
namespace {

constexpr float kLineHeight = 1.25f;

}  // namespace

void TextLabel::Emit(std::vector<DrawItem>& items) const {
    const float pitch = def_.size * kLineHeight;
    // Two lines of size 0.5 centred on the object make a block 1.25 high, so the top is at 0.625
    // and the middles lie at 0.3125 and -0.3125.
    const float top = pitch * float(std::ranges::count(text, '\n') + 1) * def_.anchor.y;
    std::istringstream lines(text);
    std::string line;
    for (uint32_t row = 0; std::getline(lines, line); ++row) {
        // The row still counts, so a blank line leaves its gap.
        if (line.empty()) continue;
        DrawItem item = Item(DrawItem::Kind::text, row);
        const float middle = top - pitch * (float(row) + 0.5f);
        item.rect = {{0, middle - def_.size / 2}, {0, middle + def_.size / 2}};
        item.text = line;
        item.anchor = def_.anchor.x;
        item.detail = def_.detail;
        item.outlined = def_.outlined;
        if (def_.shadow) items.push_back(def_.shadow->CastBy(item));
        items.push_back(std::move(item));
    }
}

}  // namespace zomilo
