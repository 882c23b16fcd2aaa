/*
 * Loads each SVG file once and finds its elements by id. Open keeps the files for the rest of the
 * run, and the constructor fills one index for skins and one for all other elements, so a skin and
 * a symbol may share an id.
 */
#include "engine/art/sheet_file.h"

#include <sstream>

#include "engine/art/asset_folder.h"
#include "engine/log.h"

namespace zomilo {
namespace {

pugi::xml_node Find(const auto& index, std::string_view id) {
    const auto found = index.find(id);
    return found != index.end() ? found->second : pugi::xml_node{};
}

}  // namespace

const SheetFile& SheetFile::Open(std::string_view name) {
    static std::map<std::string, SheetFile, std::less<>> files;
    const auto known = files.find(name);
    // Map entries do not move, so the references handed out stay valid as more sheets are opened.
    // A file that failed to load is kept as well, and is not tried again.
    return known != files.end() ? known->second : files.try_emplace(std::string(name), std::string(name)).first->second;
}

SheetFile::SheetFile(std::string name) : name_(std::move(name)) {
    const pugi::xml_parse_result result = document_.load_file((AssetFolder() / (name_ + ".svg")).c_str());
    if (!result) {
        LogError("{}.svg: {} (at byte {})", name_, result.description(), result.offset);
        // Leaves no half-read document behind, so every look-up comes back empty.
        document_.reset();
        return;
    }
    for (const pugi::xpath_node& found : document_.select_nodes("//*[@id]")) {
        const pugi::xml_node node = found.node();
        Index& index = node.name() == std::string_view("skin") ? skins_ : elements_;
        const char* id = node.attribute("id").value();
        // The first definition stays.
        if (!index.emplace(id, node).second) LogError("{}.svg: \"{}\" is defined twice", name_, id);
    }
}

pugi::xml_node SheetFile::Element(std::string_view id) const { return Find(elements_, id); }

pugi::xml_node SheetFile::Symbol(std::string_view id) const {
    const pugi::xml_node node = Element(id);
    // A missing id gives an empty node with an empty name, which fails this test too.
    return node.name() == std::string_view("symbol") ? node : pugi::xml_node{};
}

pugi::xml_node SheetFile::Skin(std::string_view id) const { return Find(skins_, id); }

std::vector<std::string> SheetFile::Ids(const char* element) const {
    std::vector<std::string> ids;
    // Only direct children of the root, in file order, whereas the indexes also cover nested
    // elements.
    for (const pugi::xml_node node : document_.document_element().children(element)) {
        ids.emplace_back(node.attribute("id").value());
    }
    return ids;
}

std::optional<Rect> ViewBox(pugi::xml_node symbol) {
    std::istringstream numbers(symbol.attribute("viewBox").value());
    // Decimal points are read the same under any global locale.
    numbers.imbue(std::locale::classic());
    Vec2 corner{};
    Vec2 size{};
    // "0 0 32 16" gives the corners (0, 0) and (32, 16). A missing attribute reads as empty text
    // and fails here.
    if (!(numbers >> corner.x >> corner.y >> size.x >> size.y) || size.x <= 0 || size.y <= 0) return std::nullopt;
    return Rect{corner, corner + size};
}

}  // namespace zomilo
