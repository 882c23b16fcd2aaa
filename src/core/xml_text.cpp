/*
 * Makes text fit for an XML element in two independent steps. XmlCharacters drops what XML cannot
 * hold, decoding the UTF-8 one character at a time with FrontCharacter. EscapedXmlText then
 * replaces what a reader would misread. It copies other bytes unchecked, so text of unknown origin
 * must go through XmlCharacters first.
 */
#include "core/xml_text.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace zomilo {
namespace {

// Stands for a byte that begins no valid UTF-8 sequence.
constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The defaults describe a failure: a code that IsXmlChar refuses and a size of one byte to skip.
struct Character {
    char32_t code = kNoCharacter;
    std::size_t size = 1;
};

// The character at the front of a text that is not empty, by Unicode's table of well-formed UTF-8 sequences.
Character FrontCharacter(std::string_view text) {
    // A char may be signed, and bytes from 0x80 up would then compare as negative numbers.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};

    std::size_t size = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, least = 0x10000;
    } else {
        return {};
    }
    if (text.size() < size) return {};

    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for sizes 2, 3 and 4. For E2 82
    // AC the code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // `least` rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (code < least || code > 0x10FFFF || surrogate) return {};
    return {code, size};
}

// XML 1.0's Char.
bool IsXmlChar(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// XML's S, the white space of layout.
bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string EscapedXmlText(std::string_view text) {
    const bool allSpace = std::ranges::all_of(text, IsXmlSpace);
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '&') {
            escaped += "&amp;";
        } else if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else if (c == '\r' || (allSpace && IsXmlSpace(c))) {
            // A lone space becomes "&#32;", while the space in "a b" stays as it is.
            escaped += "&#" + std::to_string(int(c)) + ";";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string XmlCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const Character character = FrontCharacter(text);
        if (IsXmlChar(character.code)) kept += text.substr(0, character.size);
        // After a bad byte, decoding starts again at the very next one, so the "A" in E2 82 41 is
        // kept. The size is at least 1, so the loop ends.
        text.remove_prefix(character.size);
    }
    return kept;
}

}  // namespace zomilo
