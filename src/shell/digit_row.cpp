/*
 * Builds rows of glyph sprites from one sheet, spaced by GlyphX around the position of the row. A
 * DigitRow can change its number and reuses its sprites through Draw, while SpawnWord lays out its
 * glyphs once.
 */
#include "shell/digit_row.h"

#include <cctype>

namespace zomilo {
namespace {

const Sheet kGlyphs{"shell/glyphs"};

Object& SpawnRow(Object& parent, std::string name, const GlyphStyle& style) {
    return parent.Spawn({.name = std::move(name), .position = style.position, .scale = {style.scale, style.scale}});
}

SpriteRenderer& SpawnGlyph(Object& row, const GlyphStyle& style) {
    return SpawnSprite(row, {.color = style.color, .order = style.order, .shadow = style.shadow});
}

// Gives the middle of a glyph: three centred ones lie at -0.875, 0 and 0.875, and the last of a
// right-aligned row at -0.4375.
float GlyphX(size_t index, size_t count, Align align) {
    const float before = align == Align::left ? 0 : align == Align::center ? float(count) / 2 : float(count);
    return (float(index) + 0.5f - before) * kGlyphWidth;
}

}  // namespace

DigitRow::DigitRow(const GlyphStyle& style) : style_(style), digits_(kGlyphs.Frames("digit", 10)) {}

// Clamping keeps a minus sign from Draw, which takes each character as an index from 0 to 9.
void DigitRow::Show(int number, int places) { Draw(fmt::format("{:0{}}", std::max(number, 0), places)); }

void DigitRow::Hide() { Draw({}); }

void DigitRow::SetColor(Color color) {
    // Sprites that Draw adds later take their colour from here.
    style_.color = color;
    for (SpriteRenderer* slot : slots_) slot->color = color;
}

void DigitRow::Draw(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    while (slots_.size() < text_.size()) slots_.push_back(&SpawnGlyph(object(), style_));
    // Covers the unused slots too: going from 100 to 42 blanks the third and centres the other two
    // anew.
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i]->sprite = i < text_.size() ? digits_[size_t(text_[i] - '0')] : Sprite{};
        slots_[i]->object().SetLocalX(GlyphX(i, text_.size(), style_.align));
    }
}

DigitRow& SpawnDigits(Object& parent, const GlyphStyle& style) {
    return SpawnRow(parent, "Digits", style).Add<DigitRow>(style);
}

Object& SpawnWord(Object& parent, std::string_view word, const GlyphStyle& style) {
    Object& row = SpawnRow(parent, std::string(word), style);
    for (size_t i = 0; i < word.size(); ++i) {
        // A space gets no sprite but keeps its index, which leaves the gap.
        if (word[i] == ' ') continue;
        SpriteRenderer& glyph = SpawnGlyph(row, style);
        glyph.sprite = kGlyphs[fmt::format("{}-{}", std::isdigit(word[i]) ? "digit" : "letter", word[i])];
        glyph.object().SetLocalX(GlyphX(i, word.size(), style.align));
    }
    return row;
}

}  // namespace zomilo
