/*
 * Puts the credits together as a list of pages, each a text with three icon keys. Fixed pages come
 * first, then the track titles as HandlePages lays them out, then a closing page. The list's order
 * is the order on screen, and the credits' card knows one page by its number, so a page added
 * ahead of that one shifts it.
 */
#include "menus/credits/credits_pages.h"

#include <fmt/core.h>

namespace zomilo {
namespace {

// In characters.
constexpr size_t kLongName = 16;
constexpr size_t kBreakAfter = 8;

constexpr CreditsIconKeys kMakers{"quellbrindar", "heart", "quellbrindar"};
constexpr CreditsIconKeys Centred(std::string_view key) { return {"null", key, "null"}; }

// Titles of the runs' tracks. The two long ones break cleanly after their eighth letter.
constexpr auto nameList = std::to_array<std::string_view>({
    "Salt Spray",    "Mango Hammock",    "Pixel Picnic",  "Marble Parade", "Midnight Whiskers", "Pickle Polka",
    "Teacup Waltz",  "Rubber Boots",     "Thorny Rose",   "Runaway Hen",   "Mirror Moon",       "Tin Drummer",
    "Coconut Post",  "Neon Highway",     "Clover Hop",    "Lazy Lizard",   "Top Hat Toad",      "Cactus Sunset",
    "Hot Pepper",    "Ghost Pyjamas",    "Paper Lantern", "Garage Rocket", "Flying Carpet",     "Juggling Bear",
    "Dragon Castle", "Carnival Feather",
});

std::string SplitForm(std::string_view name) {
    // Up to 8 characters stay whole, which also keeps substr within the text.
    if (name.size() <= kBreakAfter) return std::string(name);
    return fmt::format("{}-\n{}", name.substr(0, kBreakAfter), name.substr(kBreakAfter));
}

}  // namespace

// A title of 16 or more characters gets a page of its own, and shorter ones share a page in twos
// where they can. An empty list gives no pages.
std::vector<std::string> HandlePages(std::span<const std::string_view> names, std::string_view source) {
    std::vector<std::string> pages;
    const auto add = [&](std::string_view text) { pages.push_back(fmt::format("{}\n({})", text, source)); };
    for (size_t i = 0; i < names.size(); ++i) {
        // Catching the last name here keeps names[i + 1] below within bounds.
        if (names[i].size() >= kLongName || i + 1 == names.size()) {
            add(SplitForm(names[i]));
        } else if (names[i + 1].size() >= kLongName) {
            // A short title stays alone if a long one comes next: lengths of 10 and 17 make two
            // pages.
            add(names[i]);
        } else {
            add(fmt::format("{}\n{}", names[i], names[i + 1]));
            // Skips the second of the pair; the loop's own step passes the first.
            ++i;
        }
    }
    return pages;
}

std::vector<CreditsPage> CreditsPages(std::string_view version) {
    std::vector<CreditsPage> pages{
        {fmt::format("zomilo\n(v{})", version), {"title", "title", "title"}},
        {"Games, code and art\nThe zomilo team", {"gameplay", "code", "art"}},
        {"Music\nThe zomilo team", Centred("music")},
        {"Story and films\nThe zomilo team", Centred("art")},
        {"Vostek", kMakers},
        {"Thank you\nfor playing!", kMakers},
        {"Thank you for\nevery marble!", kMakers},
        {"Quicksand font\nCMake and Ninja\nGoogleTest", Centred("heart")},
        {"SDL2, SDL2_image\nSDL2_ttf, Box2D\npugixml, glm, fmt", Centred("velko")},
        {"Tunes played with\nabcMIDI and\nFluidSynth", Centred("sound")},
        {"Instruments from\nthe FluidR3Mono\nsound bank", Centred("sound")},
        {"Effects made\nfrom waves and noise\nwith SoX", Centred("sound")},
        {"Sound design\nThe zomilo team", Centred("sound")},
        {"Jingles\nThe zomilo team", Centred("sound")},
        {"Medal\nRank Star\n(zomilo jingles)", Centred("sound")},
        {"New Record\n(zomilo jingles)", Centred("sound")},
        {"And some of\nour tunes...", Centred("sound")},
    };
    // The 26 titles make 14 pages: 12 pairs, and the two long ones alone. With 17 pages before
    // them and one after, that is 32.
    for (std::string& text : HandlePages(nameList, "zomilo tunes"))
        pages.push_back({std::move(text), Centred("sound")});
    pages.push_back({"Quellbrindar\n2026", Centred("quellbrindar")});
    return pages;
}

}  // namespace zomilo
