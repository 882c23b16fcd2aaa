#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace zomilo {

inline constexpr std::string_view kDefaultSkin = "plain";

// A sheet's parsed document, indexed by id.
class SheetFile {
  public:
    // Reads each file once. One that is missing or malformed is logged and holds nothing.
    static const SheetFile& Open(std::string_view name);

    explicit SheetFile(std::string name);

    const std::string& Name() const { return name_; }
    pugi::xml_node Element(std::string_view id) const;
    pugi::xml_node Symbol(std::string_view id) const;
    pugi::xml_node Skin(std::string_view id) const;
    // The ids of one kind of element, in the file's order.
    std::vector<std::string> Ids(const char* element) const;

  private:
    using Index = std::map<std::string, pugi::xml_node, std::less<>>;

    std::string name_;
    pugi::xml_document document_;
    Index elements_;
    Index skins_;
};

// In drawing units; nothing unless the node has one with an area.
std::optional<Rect> ViewBox(pugi::xml_node symbol);

}  // namespace zomilo
