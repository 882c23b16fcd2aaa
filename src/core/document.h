#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zomilo {

// What was read, or why nothing was.
template <typename T>
struct Parsed {
    std::optional<T> value;
    std::string error;

    static Parsed Failure(std::string why) { return {std::nullopt, std::move(why)}; }
    static Parsed Success(T read) { return {std::move(read), {}}; }
};

// A save record with every value as text: the step between the record and either of its stored forms.
struct Document {
    struct Element {
        std::string name;
        std::string text;
    };

    std::string root;
    std::vector<Element> elements;
};

// Both forms hold the texts to the byte, but of them only what XML 1.0 can hold: the rest is left out when a document
// is written and when one is read, so that what was left out on the way in changes nothing on the way out.

// The form of the files on the device and of the cloud slots. The root's name must be an XML name, as the records' are;
// an element whose name is not one of ASCII letters, digits, "_", "-" and "." that begins with a letter or "_", as a
// damaged file of the binary form can have, is left out.
std::string ToXml(const Document& document);
Parsed<Document> FromXml(std::string_view text);

// The form of the files in the store's remote storage.
std::string ToBinary(const Document& document);
Parsed<Document> FromBinary(std::string_view bytes);

}  // namespace zomilo
