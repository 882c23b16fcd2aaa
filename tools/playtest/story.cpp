/*
 * Plays the story through button presses and reports when parts of it are reached. The loop in
 * PlayStory looks at the current scene and picks one deed: chase a marble, shoot at the prize
 * machine, or let a frame pass. After the deed it prints and drops the milestones now reached,
 * then checks for errors and for a standstill. The run ends when no milestone is left.
 */
#include "playtest/story.h"

#include <ostream>

#include "minigames/common/pattern.h"
#include "playtest/arguments.h"
#include "playtest/state.h"

namespace zomilo {
namespace {

// Seconds.
constexpr Range kReactionTime{0.05f, 0.3f};
constexpr Range kChargeTime{0.15f, 0.75f};
constexpr float kReloadTime = 0.55f;
// In seconds of game time, like the values above, and compared with Seconds().
constexpr int kLongestWithoutAPrize = 3 * 3600;

struct Milestone {
    const char* name;
    bool (*reached)(const Progress& progress);
};

// Milestones are tested independently of each other. Their order here decides just the order of
// printing when several are reached in one pass.
constexpr Milestone kMilestones[] = {
    {"a first prize", [](const Progress& progress) { return progress.jackpots > 0; }},
    {"the intro", [](const Progress& progress) { return progress.storyLevel >= 1; }},
    {"16 minigames", [](const Progress& progress) { return progress.unlockedMinigames.size() >= 16; }},
    {"24 minigames", [](const Progress& progress) { return progress.unlockedMinigames.size() >= 24; }},
    {"every minigame", [](const Progress& progress) { return progress.AreAllMinigamesUnlocked(); }},
    {"every track", [](const Progress& progress) { return progress.AreAllTracksUnlocked(); }},
    {"the first ending", [](const Progress& progress) { return progress.storyLevel >= 2; }},
    {"a first medal", [](const Progress& progress) { return progress.CountSkins(kCopiesForMedal) > 0; }},
    {"every skin", [](const Progress& progress) { return progress.CountSkins(1) == kMinigameCount * kSkinCount; }},
    {"every medal", [](const Progress& progress) { return progress.AreAllSkinsCollected(); }},
    {"the second ending", [](const Progress& progress) { return progress.storyLevel >= 3; }},
};

// Whole seconds of game time, rounded down, however fast the frames really run.
int Seconds() { return int(Time::Frame() / Time::kFramesPerSecond); }

// A reckless player, who heeds no hazard. One who looks ahead would take hours of real time over the story.
void ChaseAMarble(Session& session, Generator& random) {
    const Vec2 player = playerController->Position();
    const std::vector<Object*> marbles = FindAllWithTag(Tag::marble);
    const auto nearest = std::ranges::min_element(
        marbles, {}, [&](Object* marble) { return glm::distance(marble->Position(), player); });
    // With no marble about, min_element returns the end, which must not be dereferenced. A random
    // goal keeps the player moving instead.
    const float goal = nearest != marbles.end() ? (*nearest)->X() : random.Float({-3, 3});
    const Button side = goal < player.x ? Button::left : Button::right;
    session.Hold(side);
    session.Wait(random.Float(kReactionTime));
    session.Release(side);
    // One frame with the button up, so that the next Hold counts as a new press even on the same
    // side.
    session.Step();
}

// Both launchers, each at a charge of its own.
void Shoot(Session& session, Generator& random) {
    const float first = random.Float(kChargeTime);
    const bool leftFirst = random.Int(0, 2) == 0;
    session.Hold(Button::left);
    session.Hold(Button::right);
    session.Wait(first);
    session.Release(leftFirst ? Button::left : Button::right);
    // The second charge is drawn from the first one upwards, and the time already held is taken
    // off. With 0.3 and then 0.5, the waits are 0.3 and 0.2 seconds, and the launchers are let go
    // at 0.3 and 0.5.
    session.Wait(random.Float({first, kChargeTime.to}) - first);
    session.Release(leftFirst ? Button::right : Button::left);
    session.Wait(kReloadTime);
}

}  // namespace

void PlayStory(Session::Options options, std::ostream& out) {
    Generator random(options.game.seed);
    Session session(options);
    Require(session.Boot(), "the game did not boot");
    session.Press(Button::accept);

    out << "play time  prizes  milestone" << std::endl;
    // A copy, because reached milestones are erased from it; that is also why none is printed
    // twice.
    std::vector ahead(std::begin(kMilestones), std::end(kMilestones));
    for (int prizes = 0, lastPrize = 0; !ahead.empty();) {
        if (playerController && !Transitioning()) {
            ChaseAMarble(session, random);
        } else if (sceneChangeController->currentScene == "PCK" && !pauseController->inCinematic) {
            Shoot(session, random);
        } else {
            // Curtains and films need frames to pass. Without this step the loop would spin with
            // the game standing still.
            session.Step();
        }
        std::erase_if(ahead, [&](const Milestone& milestone) {
            if (!milestone.reached(*globalControl)) return false;
            // 3725 seconds are printed as 1:02:05.
            out << fmt::format("{:3}:{:02}:{:02} {:7}  {}", Seconds() / 3600, Seconds() / 60 % 60, Seconds() % 60,
                               globalControl->jackpots, milestone.name)
                << std::endl;
            return true;
        });
        // exchange stores the new count and returns the old one, so going from 4 to 5 compares 4
        // with 5 and restarts the wait for a prize.
        if (std::exchange(prizes, globalControl->jackpots) != globalControl->jackpots) lastPrize = Seconds();
        if (session.Errors() > 0 || Seconds() - lastPrize > kLongestWithoutAPrize) {
            throw Failure("the story does not go on: " + StateAsJson(session));
        }
    }
    // The last milestone is a story level, which may be reached before the game is back at the
    // menu.
    Require(session.Until("MMU"), "the second ending did not return to the main menu");
}

}  // namespace zomilo
