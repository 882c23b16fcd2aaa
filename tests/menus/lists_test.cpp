/*
 * Checks two pure list builders, the screen sizes on offer and the pages of the credits, by
 * comparing their results with expected text.
 */
#include <gmock/gmock.h>

#include "menus/credits/credits_pages.h"
#include "menus/settings/resolution_list.h"

namespace zomilo {
namespace {

// As "640x480 [800x600]", with the selection in brackets.
std::string Text(const ResolutionList& list) {
    std::string text;
    for (size_t i = 0; i < list.resolutions.size(); ++i) {
        const std::string size = fmt::format("{}x{}", list.resolutions[i].width, list.resolutions[i].height);
        text += (i == 0 ? "" : " ") + (i == list.selection ? '[' + size + ']' : size);
    }
    return text;
}

TEST(ResolutionList, OffersEachFittingSizeOnceWithTheWindowsOwn) {
    // 1280x720 comes at two refresh rates but is listed once. In a window the squares 256, 512 and
    // 1024 are added where they fit; on a full screen those heights take its shape, so 256 * 1920
    // / 1080 gives 455x256, and 800x600 drops out.
    const std::vector<Resolution> usual{{800, 600, 60}, {1280, 720, 50}, {1280, 720, 60}, {1920, 1080, 60}};
    const struct {
        std::vector<Resolution> modes;
        int refreshRate;
        WindowState window;
        const char* list;
    } cases[] = {
        {usual, 60, {1280, 720, false}, "256x256 512x512 800x600 1024x1024 [1280x720] 1920x1080"},
        {usual, 0, {1920, 1080, true}, "455x256 910x512 1280x720 1820x1024 [1920x1080]"},
        {usual, 60, {800, 500, false}, "256x256 512x512 [800x500] 800x600 1024x1024 1280x720 1920x1080"},
        {{{256, 256, 60}, {640, 480, 60}}, 60, {700, 400, false}, "256x256 640x480 [700x400]"},
        {{{320, 200, 60}}, 60, {320, 200, true}, "[320x200]"},
        {{{800, 600, 0}, {1280, 720, 0}}, 0, {1000, 600, true}, "800x600 [1000x600] 1280x720"},
        {{}, 0, {640, 480, false}, "[640x480]"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Text(ListResolutions(each.modes, each.refreshRate, each.window)), each.list);
}

TEST(CreditsPages, PairShortNamesAndBreakLongOnes) {
    const std::string_view names[] = {"a", "b", "c", "Sixteen__letters", "d"};
    // Sixteen letters break after the eighth with a hyphen and fill a page alone. So "c" is not
    // paired with the later "d", and the order of names stays.
    EXPECT_THAT(HandlePages(names, "x"),
                testing::ElementsAre("a\nb\n(x)", "c\n(x)", "Sixteen_-\n_letters\n(x)", "d\n(x)"));
    EXPECT_EQ(CreditsPages("1.0").size(), 32);
}

}  // namespace

}  // namespace zomilo
