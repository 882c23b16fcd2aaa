/*
 * Gathers the pages of all chapters, picks those that the given names stand for and saves each as
 * a PNG. Every name is checked before the first page is filled, so a misspelt one stops the run
 * before any picture is made.
 */
#include "playtest/gallery.h"

#include "engine/log.h"
#include "playtest/arguments.h"
#include "playtest/gallery/films.h"
#include "playtest/gallery/menus.h"
#include "playtest/gallery/minigames.h"
#include "playtest/gallery/prize.h"
#include "playtest/gallery/shell.h"

namespace zomilo {
namespace {

std::vector<GalleryPage> AllPages() {
    const std::vector<std::vector<GalleryPage>> chapters = {
        // One line a chapter.
        ShellPages(), MinigamePages(), PrizePages(), MenuPages(), FilmPages(),
    };
    std::vector<GalleryPage> pages;
    for (const auto& chapter : chapters) pages.insert(pages.end(), chapter.begin(), chapter.end());
    return pages;
}

bool Names(const std::string& name, const GalleryPage& page) {
    // The dash keeps the match to whole parts: SET takes SET-desktop but not a page that merely
    // starts with the same letters.
    return page.name == name || page.name.starts_with(name + '-');
}

}  // namespace

void WriteGallery(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    const std::vector<GalleryPage> pages = AllPages();
    for (const std::string& name : names) {
        const bool known = std::ranges::any_of(pages, [&](const GalleryPage& page) { return Names(name, page); });
        Require(known, fmt::format("the gallery has no page \"{}\"", name));
    }
    // A folder that cannot be made shows up below, when the first page fails to save.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (const GalleryPage& page : pages) {
        const auto wanted = [&](const std::string& name) { return Names(name, page); };
        if (!names.empty() && std::ranges::none_of(names, wanted)) continue;
        ContactSheet sheet(page.width);
        page.fill(sheet);
        Require(sheet.Save(folder / (page.name + ".png")), page.name + ".png could not be written");
    }
}

}  // namespace zomilo
