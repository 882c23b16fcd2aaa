#include "playtest/gallery/films.h"

#include "playtest/films.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

// Six pictures fit across a page.
constexpr glm::ivec2 kScreen{256, 456};
// Seconds. A long film gets fewer pictures of its later part.
constexpr float kInterval = 0.5f;
constexpr float kLaterInterval = 1.5f;
constexpr float kLaterPart = 21;

void ShowFilm(ContactSheet& sheet, const Screening& screening) {
    const std::unique_ptr<Session> session = StartFilm(screening, {.screen = kScreen});
    for (float time = 0; pauseController->inCinematic;) {
        sheet.Add(session->DrawField(), fmt::format("{:.1f} s", time));
        const float interval = time < kLaterPart ? kInterval : kLaterInterval;
        session->Wait(interval);
        time += interval;
    }
}

}  // namespace

std::vector<GalleryPage> FilmPages() {
    std::vector<GalleryPage> pages;
    for (const Screening& screening : AllScreenings()) {
        pages.push_back({screening.Name(), [screening](ContactSheet& sheet) { ShowFilm(sheet, screening); }});
    }
    return pages;
}

}  // namespace zomilo
