/*
 * Lays captioned pictures out from left to right on a sheet of fixed width, which grows downwards,
 * and writes them as one PNG. Add only places and stores; nothing is painted until Save draws the
 * entries onto a canvas. DrawSheet fills such a sheet with the symbols of a Sheet in their
 * different skins.
 */
#include "playtest/contact_sheet.h"

#include <set>

#include "platform/software_canvas.h"

namespace zomilo {
namespace {

constexpr float kGap = 6;
constexpr int kCaptionHeight = 13;
constexpr Color kPaper = Color::Hex(0x66708a);

}  // namespace

void ContactSheet::Add(Image image, const std::string& caption) {
    Image label = rasterizer_.RasterizeText(caption, kCaptionHeight, 0);
    const Vec2 size{std::max(image.width, label.width), image.height + label.height};
    // At a width of 1600, pictures 520 wide leave next_.x at 526, 1052 and 1578. The third still
    // fits, as 1052 + 520 + 12 = 1584; the fourth starts a new row.
    if (next_.x + size.x + 2 * kGap > float(width_)) NewRow();
    const Vec2 corner = next_ + kGap;
    const Vec2 labelCorner = corner + Vec2{0, image.height};
    entries_.push_back({std::move(image), corner});
    entries_.push_back({std::move(label), labelCorner});
    next_.x = corner.x + size.x;
    bottom_ = std::max(bottom_, corner.y + size.y);
}

void ContactSheet::NewRow() { next_ = {0, bottom_}; }

bool ContactSheet::Save(const std::filesystem::path& file) {
    SoftwareCanvas canvas;
    canvas.BeginFrame(width_, int(bottom_ + kGap), kPaper);
    for (const auto& [image, corner] : entries_) {
        canvas.Draw({.image = &image, .placement = Affine::From(corner, 0, image.Size())});
    }
    return SavePng(canvas.Frame(), file);
}

bool DrawSheet(const std::string& name, std::vector<std::string> symbols, const std::filesystem::path& file) {
    const Sheet sheet{name};
    const bool chosen = !symbols.empty();
    if (!chosen) symbols = sheet.Symbols();
    const float pixelsPerUnit = chosen ? 90 : 64;
    const float longestSide = chosen ? 860 : 380;
    std::vector<std::string> skins = sheet.Skins();
    if (skins.empty()) skins.emplace_back();

    const SdlRasterizer rasterizer;
    ContactSheet contactSheet(1600);
    for (const std::string& symbol : symbols) {
        std::set<std::string> seen;
        for (const std::string& skin : skins) {
            const Sprite sprite = sheet.Skin(skin)[symbol];
            if (!sprite) break;
            // Small sprites get the full density, large ones are held to the longest side: with
            // chosen symbols, 5 units give 90 and 20 units give 860 / 20 = 43.
            const float density = std::min(pixelsPerUnit, longestSide / std::max(sprite.Size().x, sprite.Size().y));
            const Drawing drawing = ComposeDrawing(*sprite.picture(), density / sprite.picture()->detail);
            // Skins that yield the same drawing are shown once; the first drawing goes under the
            // symbol's name.
            if (!seen.insert(drawing.svg).second) continue;
            contactSheet.Add(rasterizer.Rasterize(drawing), seen.size() == 1 ? symbol : skin);
        }
    }
    return contactSheet.Save(file);
}

}  // namespace zomilo
