#include "core/xml_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zomilo {
namespace {

// Stands for a byte that begins no valid UTF-8 sequence, and for a reference to no character. XML allows neither.
constexpr char32_t kNoCharacter = 0xFFFFFFFF;

struct Character {
    char32_t code = kNoCharacter;
    std::size_t size = 1;
};

// The character at the front of a text that is not empty, by Unicode's table of well-formed UTF-8 sequences.
Character FrontCharacter(std::string_view text) {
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

    char32_t code = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < least || code > 0x10FFFF || surrogate) return {};
    return {code, size};
}

// XML 1.0's Char.
bool IsXmlChar(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

bool IsSpace(char32_t code) { return code == 0x20 || code == 0x9 || code == 0xD || code == 0xA; }

bool IsNameStartChar(char32_t code) {
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},         {0xC0, 0xD6},     {0xD8, 0xF6},
        {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D},   {0x2070, 0x218F}, {0x2C00, 0x2FEF},
        {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
    };
    return std::ranges::any_of(kRanges, [&](const auto& range) { return code >= range.first && code <= range.second; });
}

bool IsNameChar(char32_t code) {
    return IsNameStartChar(code) || code == '-' || code == '.' || (code >= '0' && code <= '9') || code == 0xB7 ||
           (code >= 0x300 && code <= 0x36F) || code == 0x203F || code == 0x2040;
}

// The character that a reference such as "#1" or "#x1F" names, kNoCharacter when it names none.
char32_t ReferencedCharacter(std::string_view number) {
    const bool hexadecimal = number.starts_with('x');
    if (hexadecimal) number.remove_prefix(1);
    std::uint32_t code = 0;
    const char* const end = number.data() + number.size();
    const std::from_chars_result result = std::from_chars(number.data(), end, code, hexadecimal ? 16 : 10);
    return number.empty() || result.ec != std::errc{} || result.ptr != end ? kNoCharacter : code;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(text, lowerCase, {}, lower);
}

// Reads a document by XML's grammar, on text whose every character is already known to be allowed.
class WellFormedness {
  public:
    explicit WellFormedness(std::string_view text) : rest_(text) {}

    bool Document() {
        if (rest_.starts_with("<?xml") && rest_.size() > 5 && IsSpace(rest_[5]) && !Declaration()) return false;
        return Miscellany() && !rest_.starts_with("<!DOCTYPE") && Root() && Miscellany() && rest_.empty();
    }

  private:
    bool Take(std::string_view start) {
        if (!rest_.starts_with(start)) return false;
        rest_.remove_prefix(start.size());
        return true;
    }

    // Past "end", which must follow.
    bool SkipPast(std::string_view end) {
        const std::size_t at = rest_.find(end);
        if (at == rest_.npos) return false;
        rest_.remove_prefix(at + end.size());
        return true;
    }

    // Whether there was any.
    bool SkipSpace() {
        const std::size_t size = std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size());
        rest_.remove_prefix(size);
        return size > 0;
    }

    std::optional<std::string_view> Name() {
        std::size_t size = 0;
        while (size < rest_.size()) {
            const Character character = FrontCharacter(rest_.substr(size));
            if (!(size == 0 ? IsNameStartChar(character.code) : IsNameChar(character.code))) break;
            size += character.size;
        }
        if (size == 0) return std::nullopt;
        const std::string_view name = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return name;
    }

    bool Equals() {
        SkipSpace();
        const bool equals = Take("=");
        SkipSpace();
        return equals;
    }

    std::optional<std::string_view> Quoted() {
        const char quote = rest_.empty() ? '\0' : rest_.front();
        const std::size_t end = rest_.find(quote, 1);
        if ((quote != '"' && quote != '\'') || end == rest_.npos) return std::nullopt;
        const std::string_view value = rest_.substr(1, end - 1);
        rest_.remove_prefix(end + 1);
        return value;
    }

    // After "&". Without a document type only the five predefined entities exist.
    bool Reference() {
        const std::size_t end = rest_.find(';');
        if (end == rest_.npos) return false;
        const std::string_view body = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        if (body.starts_with('#')) return IsXmlChar(ReferencedCharacter(body.substr(1)));
        static constexpr std::string_view kEntities[] = {"lt", "gt", "amp", "apos", "quot"};
        return std::ranges::find(kEntities, body) != std::end(kEntities);
    }

    // The value of a pseudo-attribute of the declaration, or none when the next one is not that.
    std::optional<std::string_view> Setting(std::string_view name) {
        const std::string_view start = rest_;
        if (SkipSpace() && Take(name) && Equals()) {
            if (const std::optional<std::string_view> value = Quoted()) return value;
        }
        rest_ = start;
        return std::nullopt;
    }

    bool Declaration() {
        Take("<?xml");
        const std::optional<std::string_view> version = Setting("version");
        if (!version || !version->starts_with("1.") || version->size() < 3 ||
            version->find_first_not_of("0123456789", 2) != version->npos) {
            return false;
        }
        const std::optional<std::string_view> encoding = Setting("encoding");
        if (encoding && !EqualsIgnoringCase(*encoding, "utf-8")) return false;
        const std::optional<std::string_view> standalone = Setting("standalone");
        if (standalone && *standalone != "yes" && *standalone != "no") return false;
        SkipSpace();
        return Take("?>");
    }

    bool Comment() {
        Take("<!--");
        const std::size_t dashes = rest_.find("--");
        if (dashes == rest_.npos || !rest_.substr(dashes).starts_with("-->")) return false;
        rest_.remove_prefix(dashes + 3);
        return true;
    }

    bool Instruction() {
        Take("<?");
        const std::optional<std::string_view> target = Name();
        if (!target || EqualsIgnoringCase(*target, "xml")) return false;
        return Take("?>") || (SkipSpace() && SkipPast("?>"));
    }

    // Comments, processing instructions and space, as they may stand around the root.
    bool Miscellany() {
        for (;;) {
            if (rest_.starts_with("<!--")) {
                if (!Comment()) return false;
            } else if (rest_.starts_with("<?")) {
                if (!Instruction()) return false;
            } else if (!SkipSpace()) {
                return true;
            }
        }
    }

    bool AttributeValue() {
        const char quote = rest_.empty() ? '\0' : rest_.front();
        if (quote != '"' && quote != '\'') return false;
        rest_.remove_prefix(1);
        const char stops[] = {quote, '<', '&', '\0'};
        for (;;) {
            const std::size_t stop = rest_.find_first_of(stops);
            if (stop == rest_.npos || rest_[stop] == '<') return false;
            const char found = rest_[stop];
            rest_.remove_prefix(stop + 1);
            if (found == quote) return true;
            if (!Reference()) return false;
        }
    }

    // Adds the element's name to the open ones unless it is empty.
    bool StartTag(std::vector<std::string_view>& open) {
        Take("<");
        const std::optional<std::string_view> name = Name();
        if (!name) return false;
        std::vector<std::string_view> attributes;
        for (;;) {
            const bool spaced = SkipSpace();
            if (Take("/>")) return true;
            if (Take(">")) {
                open.push_back(*name);
                return true;
            }
            const std::optional<std::string_view> attribute = Name();
            if (!spaced || !attribute || std::ranges::find(attributes, *attribute) != attributes.end() || !Equals() ||
                !AttributeValue()) {
                return false;
            }
            attributes.push_back(*attribute);
        }
    }

    bool EndTag(std::vector<std::string_view>& open) {
        Take("</");
        const bool matches = Name() == open.back();
        open.pop_back();
        SkipSpace();
        return matches && Take(">");
    }

    // Without recursion, so that no nesting can exhaust the stack.
    bool Root() {
        std::vector<std::string_view> open;
        if (!rest_.starts_with('<') || !StartTag(open)) return false;
        while (!open.empty()) {
            const std::size_t markup = rest_.find_first_of("<&");
            if (markup == rest_.npos || rest_.substr(0, markup).find("]]>") != rest_.npos) return false;
            rest_.remove_prefix(markup);

            bool read = false;
            if (Take("&")) {
                read = Reference();
            } else if (rest_.starts_with("</")) {
                read = EndTag(open);
            } else if (rest_.starts_with("<!--")) {
                read = Comment();
            } else if (Take("<![CDATA[")) {
                read = SkipPast("]]>");
            } else if (rest_.starts_with("<?")) {
                read = Instruction();
            } else {
                read = StartTag(open);
            }
            if (!read) return false;
        }
        return true;
    }

    std::string_view rest_;
};

}  // namespace

std::string XmlCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const Character character = FrontCharacter(text);
        if (IsXmlChar(character.code)) kept += text.substr(0, character.size);
        text.remove_prefix(character.size);
    }
    return kept;
}

bool IsWellFormedXml(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        const Character character = FrontCharacter(rest);
        if (!IsXmlChar(character.code)) return false;
        rest.remove_prefix(character.size);
    }
    return WellFormedness(text).Document();
}

}  // namespace zomilo
