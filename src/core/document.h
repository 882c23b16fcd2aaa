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

// The form of the files on the device and of the cloud slots. The names must be XML names, as the records' are; of the
// texts, whatever XML 1.0 cannot hold is left out.
std::string ToXml(const Document& document);
Parsed<Document> FromXml(std::string_view text);

// The form of the files in the store's remote storage.
std::string ToBinary(const Document& document);
Parsed<Document> FromBinary(std::string_view bytes);

}  // namespace zomilo
