#include "core/document.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <pugixml.hpp>
#include <sstream>

#include "core/xml_text.h"

namespace zomilo {
namespace {

constexpr const char* kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";
constexpr const char* kIndent = "  ";

constexpr std::string_view kBinarySignature = "ZMO1";
constexpr std::size_t kCountBytes = 4;

// Least significant byte first.
void AppendCount(std::string& bytes, std::size_t count) {
    for (std::size_t i = 0; i < kCountBytes; ++i) bytes += static_cast<char>((count >> (8 * i)) & 0xFF);
}

void AppendText(std::string& bytes, std::string_view text) {
    AppendCount(bytes, text.size());
    bytes += text;
}

// Takes counts and texts off the front of some bytes. Once they run out, everything reads as zero or empty.
class BinaryReader {
  public:
    explicit BinaryReader(std::string_view bytes) : rest_(bytes) {}

    bool RanOut() const { return ranOut_; }
    bool AtEnd() const { return rest_.empty(); }

    std::string_view Take(std::size_t size) {
        ranOut_ |= size > rest_.size();
        if (ranOut_) return {};
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    std::size_t TakeCount() {
        const std::string_view bytes = Take(kCountBytes);
        std::size_t count = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            count |= std::size_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
        }
        return count;
    }

    std::string TakeText() { return std::string(Take(TakeCount())); }

  private:
    std::string_view rest_;
    bool ranOut_ = false;
};

// A name of ASCII letters, digits, "_", "-" and "." that begins with a letter or "_": the records' names are, and
// every XML reader reads one. A damaged binary file can hold any bytes in a name.
bool IsPlainName(std::string_view name) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    const auto inside = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; };
    return !name.empty() && letter(name.front()) && std::ranges::all_of(name, inside);
}

}  // namespace

std::string ToXml(const Document& document) {
    pugi::xml_document xml;
    pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";

    pugi::xml_node root = xml.append_child(document.root.c_str());
    root.append_attribute("xmlns:xsi") = kSchemaInstanceNamespace;
    root.append_attribute("xmlns:xsd") = kSchemaNamespace;
    for (const Document::Element& element : document.elements) {
        // An element whose name XML cannot hold is left out, as a character is that it cannot hold.
        if (!IsPlainName(element.name)) continue;
        const pugi::xml_node child = root.append_child(element.name.c_str());
        // What a damaged file held and XML cannot is left out, so that the document stays well-formed.
        const std::string text = EscapedXmlText(XmlCharacters(element.text));
        if (!text.empty()) child.text() = text.c_str();
    }

    // The texts are escaped already, and the attributes hold nothing to escape.
    std::ostringstream text;
    xml.save(text, kIndent, pugi::format_default | pugi::format_no_escapes, pugi::encoding_utf8);
    return text.str();
}

Parsed<Document> FromXml(std::string_view text) {
    pugi::xml_document xml;
    const pugi::xml_parse_result result =
        xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) return Parsed<Document>::Failure(fmt::format("{} at byte {}", result.description(), result.offset));

    const pugi::xml_node root = xml.document_element();
    Document document{root.name(), {}};
    for (const pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element) {
            document.elements.push_back({child.name(), XmlCharacters(child.text().get())});
        }
    }
    return Parsed<Document>::Success(std::move(document));
}

std::string ToBinary(const Document& document) {
    std::string bytes(kBinarySignature);
    AppendText(bytes, document.root);
    AppendCount(bytes, document.elements.size());
    for (const Document::Element& element : document.elements) {
        AppendText(bytes, element.name);
        // Of the texts, as in XML, only valid UTF-8 and the characters of XML.
        AppendText(bytes, XmlCharacters(element.text));
    }
    return bytes;
}

Parsed<Document> FromBinary(std::string_view bytes) {
    BinaryReader reader(bytes);
    if (reader.Take(kBinarySignature.size()) != kBinarySignature) return Parsed<Document>::Failure("Not a save record");

    Document document{reader.TakeText(), {}};
    for (std::size_t left = reader.TakeCount(); left > 0 && !reader.RanOut(); --left) {
        std::string name = reader.TakeText();
        document.elements.push_back({std::move(name), XmlCharacters(reader.TakeText())});
    }
    if (reader.RanOut() || !reader.AtEnd()) return Parsed<Document>::Failure("The record has the wrong length");
    return Parsed<Document>::Success(std::move(document));
}

}  // namespace zomilo
