/*
 * Turns look-ups into shared pictures. The index operator builds a key from all that affects the
 * look, and only an unknown key opens the sheet's file and reads the symbol's box. The modifiers
 * return changed copies of the sheet. The table holds each picture until ForgetUnusedPictures
 * drops it.
 */
#include "engine/art/sheet.h"

#include <map>

#include "engine/art/picture.h"
#include "engine/art/sheet_file.h"
#include "engine/log.h"

namespace zomilo {
namespace {

std::map<std::string, std::shared_ptr<Picture>> pictures;
int picturesMade = 0;

}  // namespace

Rect Sprite::Bounds() const { return picture_ ? picture_->bounds : Rect{}; }

void Sprite::Prefetch() const {
    // Empty sprites and those not on demand are ignored.
    if (!picture_ || !picture_->onDemand) return;
    picture_->prefetch = true;
    ++picturesMade;
}

Sprite Sheet::operator[](std::string_view symbol) const {
    std::string key = fmt::format("{}#{} {} {}", name_, symbol, skin_, onDemand_);
    // The order counts: the same variables set in another order make a second picture.
    for (const auto& [variable, value] : variables_) key += fmt::format(" {}={}", variable, value);
    if (const auto known = pictures.find(key); known != pictures.end()) return Sprite{known->second};

    const pugi::xml_node node = SheetFile::Open(name_).Symbol(symbol);
    const std::optional<Rect> box = ViewBox(node);
    if (!box) {
        // Failures are not remembered, so each further look-up logs again.
        LogError("{}.svg: symbol \"{}\" {}", name_, symbol, node ? "has no valid viewBox" : "is missing");
        return {};
    }
    // A viewBox from (-8, -32) to (8, 0) becomes bounds from (-0.5, 0) to (0.5, 2): y changes
    // sign, so its ends swap.
    auto picture = std::make_shared<Picture>(Picture{
        .sheet = name_,
        .symbol = std::string(symbol),
        .skin = skin_,
        .variables = variables_,
        .onDemand = onDemand_,
        // A drawing's y points down, the world's up.
        .bounds = {Vec2{box->min.x, -box->max.y} / kDrawingUnitsPerUnit,
                   Vec2{box->max.x, -box->min.y} / kDrawingUnitsPerUnit},
        .detail = node.attribute("detail").as_float(1),
    });
    ++picturesMade;
    pictures.emplace(std::move(key), picture);
    return Sprite{std::move(picture)};
}

std::vector<Sprite> Sheet::Frames(std::string_view stem, int count) const {
    std::vector<Sprite> frames;
    for (int i = 0; i < count; ++i) frames.push_back((*this)[fmt::format("{}-{}", stem, i)]);
    return frames;
}

Sheet Sheet::Skin(std::string_view skin) const {
    Sheet sheet = *this;
    // Naming the default skin thus shares pictures with naming none.
    sheet.skin_ = skin == kDefaultSkin ? "" : skin;
    return sheet;
}

Sheet Sheet::With(std::string variable, std::string value) const {
    Sheet sheet = *this;
    // Setting a variable again appends it again; the later value wins when the drawing is
    // composed.
    sheet.variables_.emplace_back(std::move(variable), std::move(value));
    return sheet;
}

Sheet Sheet::OnDemand() const {
    Sheet sheet = *this;
    sheet.onDemand_ = true;
    return sheet;
}

std::vector<std::string> Sheet::Symbols() const { return SheetFile::Open(name_).Ids("symbol"); }

std::vector<std::string> Sheet::Skins() const { return SheetFile::Open(name_).Ids("skin"); }

std::vector<std::shared_ptr<Picture>> KnownPictures() {
    std::vector<std::shared_ptr<Picture>> known;
    for (const auto& [key, picture] : pictures) known.push_back(picture);
    return known;
}

int PicturesMade() { return picturesMade; }

void ForgetUnusedPictures() {
    // A count of 1 is the table's own pointer. A list from KnownPictures that is still held keeps
    // its pictures here.
    std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace zomilo
