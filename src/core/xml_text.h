#pragma once

#include <string>
#include <string_view>

// What a document in XML 1.0 and UTF-8 may hold.

namespace zomilo {

// The text without every byte that is not part of valid UTF-8 (overlong forms and surrogates are not) and without
// every character that XML does not allow, such as most control characters, U+FFFE and U+FFFF.
std::string XmlCharacters(std::string_view text);

// Characters of XML as an element's text, in a form that every XML reader reads back unchanged: the markup's
// characters and the carriage return, which a reader would take for a line end, as references, and a text of white
// space alone, which a reader may take for layout, all as references.
std::string EscapedXmlText(std::string_view text);

}  // namespace zomilo
