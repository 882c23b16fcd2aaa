#include "playtest/soak.h"

#include <malloc.h>

#include <ostream>

#include "core/global_control.h"
#include "playtest/arguments.h"
#include "playtest/machine.h"
#include "playtest/monkey.h"
#include "playtest/state.h"
#include "runs/minigames_controller.h"
#include "shell/main_menu.h"
#include "shell/pause_controller.h"
#include "shell/prize_machine_link.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

// Seconds. The cloud may keep a curtain shut for ten; the first ending with its credits is the longest wait.
constexpr float kLongestCurtain = 25;
constexpr float kLongestStandstill = 300;
constexpr float kLongestAwayFromMainMenu = 2 * 3600;
constexpr float kTimeBetweenPictures = 60;
constexpr Range kMeddlingTime{2, 25};
constexpr Range kPlayingTime{0, 150};

constexpr int kRankOfManyFights = 100;
constexpr int kMarblesOnTheBoard = 12;

constexpr int kReports = 10;
// In the second half of a soak that is long enough to have seen everything in its first.
constexpr float kMostMegabytesOfGrowth = 1;
constexpr float kMinutesToSeeEverything = 240;

bool InMenu() {
    const std::string& scene = sceneChangeController->currentScene;
    return scene == "MMU" || scene == "SUR" || scene == "COL" || scene == "SET";
}

// Changes sooner or later in every scene that ends by itself.
auto Headway() {
    return std::tuple(sceneChangeController->currentScene, globalControl->marbles, globalControl->remainingPrizes,
                      int(minigamesController->currentMusicTime));
}

float MegabytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return float(heap.uordblks + heap.hblkhd) / (1 << 20);
}

class Soaker {
  public:
    explicit Soaker(Session::Options options) : options_(std::move(options)), random_(options_.game.seed) {
        options_.data = folder_.Path() / "data";
        for (const char* service : {"cloud", "store"}) std::filesystem::create_directory(folder_.Path() / service);
        options_.game.clients = FolderClients(folder_.Path() / "cloud", folder_.Path() / "store");
        Launch();
    }

    // Ends at the main menu, where one measurement of memory is like another.
    void RunUntil(float minutes) {
        while (Minutes() < minutes || !AtMainMenu()) {
            if (AtMainMenu()) ChooseFromMainMenu();
            Meddle(random_.Float(kMeddlingTime));
            if (random_.Int(0, 2) == 0) Play(random_.Float(kPlayingTime));
            if (Application::Get().Quitting()) Launch();
            Check(Minutes() - lastMainMenu_ < kLongestAwayFromMainMenu / 60, "no way leads back to the main menu");
        }
        session_->ForgetPictures();
    }

    float Minutes() const { return float(earlierFrames_ + Time::Frame()) / Time::kFramesPerSecond / 60; }

    int starts = 0;
    std::set<std::string> scenesSeen;

  private:
    void Launch() {
        if (session_) earlierFrames_ += Time::Frame();
        monkey_.reset();
        session_.reset();
        session_ = std::make_unique<Session>(options_);
        monkey_.emplace(*session_, options_.game.seed + uint64_t(++starts));
        Check(session_->Boot(), "the game did not boot");
    }

    static bool Running() { return sceneChangeController && !Application::Get().Quitting(); }
    static bool AtMainMenu() {
        return Running() && sceneChangeController->currentScene == "MMU" && !sceneChangeController->transitioning;
    }

    // Left to itself the monkey would soon quit, and would never get far: it is steered past the door, and now and
    // then given a profile near one of the story's turns, or one with no minigame to play.
    void ChooseFromMainMenu() {
        lastMainMenu_ = lastOpen_ = Minutes();
        // The monkey's last deed may have been a choice.
        session_->Wait(1);
        if (!AtMainMenu()) return;
        if (random_.Int(0, 8) == 0) {
            random_.Int(0, 2) == 0 ? globalControl->UnlockAllCheat() : CompleteCollection();
            globalControl->storyLevel = random_.Int(1, kLastStoryLevel + 1);
        }
        if (random_.Int(0, 2) == 0) globalControl->marbles = random_.Int(0, 300);
        if (random_.Int(0, 8) == 0) globalControl->enabledMinigames = PerMinigame<bool>(random_.Int(0, 4) != 0);
        const WheelController* wheel = nullptr;
        World::Get().ForEachRunning([&](Component& component) {
            if (auto* found = dynamic_cast<WheelController*>(&component)) wheel = found;
        });
        for (int turns = random_.Int(0, 7); turns > 0 || wheel->selection == MMUWheelController::kExit; --turns) {
            session_->Press(Button::right);
            session_->Wait(0.5f);
            Check(turns > -10, "the main menu does not turn");
        }
        session_->Press(Button::accept);
    }

    void Meddle(float seconds) {
        for (const float end = Minutes() + seconds / 60; Minutes() < end && !AtMainMenu() && Watch();)
            monkey_->Meddle();
    }

    // Undisturbed, a scene must get somewhere. If it does not, this goes on until that is certain.
    void Play(float seconds) {
        if (!Watch()) return;

        auto headway = Headway();
        float lastHeadway = Minutes();
        for (const float end = Minutes() + seconds / 60; lastHeadway < end && Watch() && !InMenu();) {
            if (pauseController->paused) {
                const bool chosen = pauseController->Wheel().selection == PauseController::kContinue;
                session_->Press(chosen ? Button::accept : Button::right);
                session_->Wait(1);
            } else {
                HelpAtTheMachine();
                monkey_->Play();
            }
            if (!Running()) return;
            if (std::exchange(headway, Headway()) != Headway()) lastHeadway = Minutes();
            Check(Minutes() - lastHeadway < kLongestStandstill / 60, "the scene does not end");
        }
    }

    // The monkey's own shots would hardly ever earn a fight film.
    void HelpAtTheMachine() {
        if (!prizeMachineLink || !prizeMachineLink->LaunchersTakeInput() || prizeMachineLink->MarblesRemaining() == 0)
            return;
        globalControl->rank = random_.Int(0, kRankOfManyFights);
        FillBoard(kMarblesOnTheBoard);
    }

    // Between two deeds. False once the game has quit.
    bool Watch() {
        if (!sceneChangeController) session_->Step(2);
        if (!Running()) return false;
        Check(session_->Errors() == 0, "an error was logged");
        for (const auto& [scene, build] : Scenes::Get().Catalogue()) {
            if (Scenes::Get().IsLoaded(scene)) scenesSeen.insert(scene);
        }
        if (!sceneChangeController->transitioning) lastOpen_ = Minutes();
        Check(Minutes() - lastOpen_ < kLongestCurtain / 60, "the curtain does not open");
        if (Minutes() - lastPicture_ > kTimeBetweenPictures / 60) {
            session_->Draw();
            lastPicture_ = Minutes();
        }
        return true;
    }

    void Check(bool holds, std::string_view otherwise) const {
        if (!holds)
            throw Failure(fmt::format("{} after {:.2f} minutes: {}", otherwise, Minutes(), StateAsJson(*session_)));
    }

    TemporaryFolder folder_;
    Session::Options options_;
    Generator random_;
    std::unique_ptr<Session> session_;
    std::optional<Monkey> monkey_;
    int64_t earlierFrames_ = 0;
    // In minutes.
    float lastMainMenu_ = 0;
    float lastOpen_ = 0;
    float lastPicture_ = 0;
};

}  // namespace

void Soak(Session::Options options, float minutes, std::ostream& out) {
    Soaker soaker(std::move(options));
    out << "minutes  starts  scenes seen  heap MB" << std::endl;
    float halfway = 0;
    for (int report = 1; report <= kReports; ++report) {
        soaker.RunUntil(minutes * float(report) / kReports);
        if (report == kReports / 2) halfway = MegabytesInUse();
        out << fmt::format("{:7.0f} {:7} {:12} {:8.2f}", soaker.Minutes(), soaker.starts, soaker.scenesSeen.size(),
                           MegabytesInUse())
            << std::endl;
    }
    out << "never seen:";
    for (const auto& [scene, build] : Scenes::Get().Catalogue()) {
        if (!soaker.scenesSeen.contains(scene) && scene != kBootScene) out << ' ' << scene;
    }
    out << std::endl;
    Require(minutes < 2 * kMinutesToSeeEverything || MegabytesInUse() - halfway < kMostMegabytesOfGrowth,
            "the memory in use keeps growing");
}

}  // namespace zomilo
