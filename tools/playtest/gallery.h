#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "playtest/contact_sheet.h"

namespace zomilo {

// One contact sheet of the gallery, saved as <name>.png. It plays its own Session and adds what it sees.
struct GalleryPage {
    std::string name;
    std::function<void(ContactSheet& sheet)> fill;
    // Pixels.
    int width = 1600;
};

// Three pictures of the play field fit across a page.
inline constexpr glm::ivec2 kGalleryScreen{520, 924};

// The pages of those names, or all. A name also stands for the pages "<name>-...".
void WriteGallery(const std::filesystem::path& folder, const std::vector<std::string>& names);

}  // namespace zomilo
