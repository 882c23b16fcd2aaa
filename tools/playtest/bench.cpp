#include "playtest/bench.h"

#include <sys/resource.h>

#include <ctime>
#include <ostream>

#include "minigames/common/pattern.h"
#include "playtest/arguments.h"
#include "playtest/machine.h"
#include "playtest/session.h"
#include "playtest/survey.h"

namespace zomilo {
namespace {

constexpr glm::ivec2 kScreen{720, 1280};
constexpr int kFrames = 600;
// Drawing empties the processor's caches, so logic is timed in a stretch of its own.
constexpr int kFramesBetweenDraws = 10;
// Frames for which the buttons stay as they are.
constexpr int kStretch = 12;
// The prize machine is timed with every marble that it has in play.
constexpr int kMachineMarbles = 30;

// In milliseconds.
double TimeOf(const auto& work) {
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

// Returns the time that building and rasterising the scene took.
double Open(Session& session, const std::string& scene) {
    Object rehearsal(nullptr, {});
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

std::string BenchScene(const std::string& scene) {
    Session session({.screen = kScreen});
    Require(Scenes::Get().Catalogue().contains(scene), fmt::format("there is no scene \"{}\"", scene));
    Require(session.Boot(), "the game did not boot");
    globalControl->UnlockAllCheat();
    globalControl->storyLevel = 1;
    globalControl->marbles = kMaxMarbles;
    globalControl->mode = Mode::normal;
    RasterizeAll(session);
    const double preparing = Open(session, scene);

    Generator random(1);
    Tally logic;
    Tally drawing;
    for (int frame = 0; frame < kFrames; ++frame) {
        Stir(session, random, frame);
        logic.Add(TimeOf([&] { session.Step(); }));
    }
    const int waits = session.GetRenderer().Images().Waits();
    session.Draw();
    for (int frame = 0; frame < kFrames; ++frame) {
        Stir(session, random, frame);
        session.Step();
        if (frame % kFramesBetweenDraws != 0) continue;
        // What earlier frames have asked for, as a window's background threads would.
        session.GetRenderer().Images().Finish();
        drawing.Add(TimeOf([&] { session.Draw(); }));
    }
    return fmt::format("{:10} {:7.3f} {:7.2f} {:8.1f} {:6.1f} {:9.0f} {:7}", scene, logic.Mean(), logic.worst,
                       drawing.Mean(), drawing.worst, preparing, session.GetRenderer().Images().Waits() - waits);
}

}  // namespace

void Bench(std::vector<std::string> scenes, std::ostream& out) {
    if (scenes.empty()) {
        scenes = MinigameScenes();
        scenes.insert(scenes.end(), {"MMU", "SUR", "COL", "SET", "PCK", "Intro", "Ending1", "Ending2"});
    }
    out << "              logic ms       drawing ms    prepare   late\n"
           "scene         mean   worst     mean  worst        ms pictures"
        << std::endl;
    for (const std::string& scene : scenes) out << BenchScene(scene) << std::endl;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << fmt::format("peak memory {} MB", usage.ru_maxrss / 1024) << std::endl;
}

}  // namespace zomilo
