/*
 * Times scenes and films in processor time and prints a line of figures for each. Logic and
 * drawing are measured in separate passes: a scene runs both in one Session under pseudo-random
 * input, while a film is started anew for the second. Each frame's time goes from TimeOf into a
 * Tally, and pictures that earlier frames asked for are finished outside the timed calls so that
 * they do not blur the drawing figures.
 */
#include "playtest/bench.h"

#include <sys/resource.h>

#include <ctime>
#include <ostream>

#include "minigames/common/pattern.h"
#include "playtest/arguments.h"
#include "playtest/films.h"
#include "playtest/machine.h"
#include "playtest/session.h"
#include "playtest/survey.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

constexpr glm::ivec2 kScreen{720, 1280};
constexpr int kFrames = 600;
// Frames for which the buttons stay as they are.
constexpr int kStretch = 12;
// The prize machine is timed with every marble that it has in play.
constexpr int kMachineMarbles = 30;

// In milliseconds.
double TimeOf(const auto& work) {
    // This clock counts the calling thread only, so sleeping and the work of other threads add
    // nothing.
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

struct Tally {
    double sum = 0;
    double worst = 0;
    int count = 0;

    void Add(double milliseconds) {
        sum += milliseconds;
        worst = std::max(worst, milliseconds);
        ++count;
    }
    double Mean() const { return sum / count; }
};

void RasterizeAll(Session& session) {
    session.GetRenderer().Prepare();
    session.GetRenderer().Images().Finish();
}

// In milliseconds.
struct Figures {
    Tally logic;
    Tally drawing;
    double preparing = 0;
    int latePictures = 0;
};

// Returns the time that preparing the scene took.
double Open(Session& session, const std::string& scene) {
    // Clears what was already outstanding, so that it is not charged to this scene.
    RasterizeAll(session);
    Object rehearsal(nullptr, {});
    // A trial build on a throwaway Object times the scene's construction and its pictures without
    // the transition that follows. The return value adds what entering for real still leaves to
    // rasterize.
    const double loading = TimeOf([&] {
        Scenes::Get().Catalogue().at(scene)(rehearsal);
        RasterizeAll(session);
    });
    if (!session.Enter(scene, kMaxLevel, kGoldenSkin)) {
        sceneChangeController->LoadAndChangeScene(scene, CurtainType::title, 0);
        Require(session.Until(scene), scene + " did not open");
    }
    return loading + TimeOf([&] { RasterizeAll(session); });
}

void Stir(Session& session, Generator& random, int frame) {
    if (sceneChangeController->currentScene == "PCK") FillBoard(kMachineMarbles);
    if (frame % kStretch != 0) return;
    // Never both, which a menu would take for a choice.
    const int choice = random.Int(0, 3);
    session.Hold(Button::left, choice == 0);
    session.Hold(Button::right, choice == 1);
}

// Drawing empties the processor's caches, so logic is timed in a stretch of its own. `goOn` is asked before each frame.
void TimeLogic(Session& session, Figures& figures, const auto& goOn) {
    for (int frame = 0; goOn(frame); ++frame) figures.logic.Add(TimeOf([&] { session.Step(); }));
}

void TimeDrawing(Session& session, Figures& figures, const auto& goOn) {
    ImageStore& images = session.GetRenderer().Images();
    const int waits = images.Waits();
    session.Draw();
    for (int frame = 0; goOn(frame); ++frame) {
        session.Step();
        // What earlier frames have asked for, as a window's background threads would.
        images.Finish();
        figures.drawing.Add(TimeOf([&] { session.Draw(); }));
    }
    figures.latePictures = images.Waits() - waits;
}

Figures BenchScene(const std::string& scene) {
    Session session({.screen = kScreen});
    Require(Scenes::Get().Catalogue().contains(scene), fmt::format("there is no scene \"{}\"", scene));
    Require(session.Boot(), "the game did not boot");
    globalControl->UnlockAllCheat();
    globalControl->storyLevel = 1;
    globalControl->marbles = kMaxMarbles;
    globalControl->mode = Mode::normal;

    Figures figures;
    figures.preparing = Open(session, scene);
    Generator random(1);
    // The input is stirred before the end is tested, so the call for frame 600 draws a choice too:
    // each pass makes 51 draws, at frames 0, 12 and so on up to 600. The drawing pass goes on from
    // the generator and the game as the logic pass left them.
    const auto play = [&](int frame) {
        Stir(session, random, frame);
        return frame < kFrames;
    };
    TimeLogic(session, figures, play);
    TimeDrawing(session, figures, play);
    return figures;
}

// From its first frame to its last. Preparing it includes the machine, which a fight is shown over.
Figures BenchFilm(const Screening& screening) {
    const auto watch = [](int) { return pauseController->inCinematic; };
    Figures figures;
    // This pass plays the film out, so drawing needs another Session. The temporary one is
    // destroyed at the end of this statement, before the next is created.
    TimeLogic(*StartFilm(screening, {.screen = kScreen}), figures, watch);
    const std::unique_ptr<Session> session = StartFilm(screening, {.screen = kScreen});
    figures.preparing = TimeOf([&] { RasterizeAll(*session); });
    TimeDrawing(*session, figures, watch);
    return figures;
}

void Report(const std::string& name, const Figures& figures, std::ostream& out) {
    out << fmt::format("{:14} {:7.3f} {:7.2f} {:8.1f} {:6.1f} {:9.0f} {:7}", name, figures.logic.Mean(),
                       figures.logic.worst, figures.drawing.Mean(), figures.drawing.worst, figures.preparing,
                       figures.latePictures)
        << std::endl;
}

}  // namespace

void Bench(std::vector<std::string> scenes, std::ostream& out) {
    const std::vector<Screening> screenings = AllScreenings();
    if (scenes.empty()) {
        scenes = MinigameScenes();
        scenes.insert(scenes.end(), {"MMU", "SUR", "COL", "SET", "PCK"});
        for (const Screening& screening : screenings) {
            // A film's won and lost branches are neighbours in AllScreenings, so comparing with
            // the last entry is enough to list the scene once.
            if (scenes.back() != screening.scene) scenes.push_back(screening.scene);
        }
    }
    out << "                  logic ms       drawing ms    prepare   late\n"
           "scene             mean   worst     mean  worst        ms pictures"
        << std::endl;
    for (const std::string& scene : scenes) {
        for (const Screening& screening : screenings) {
            if (screening.scene == scene) Report(screening.Name(), BenchFilm(screening), out);
        }
        // Only scenes without a film are measured here; a fight such as Egg has already given two
        // lines, Egg-won and Egg-lost.
        if (std::ranges::count(screenings, scene, &Screening::scene) == 0) Report(scene, BenchScene(scene), out);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, so it covers all
    // the scenes measured, not just the last one.
    out << fmt::format("peak memory {} MB", usage.ru_maxrss / 1024) << std::endl;
}

}  // namespace zomilo
