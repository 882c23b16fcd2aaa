/*
 * Brings a fresh Session to the first frame of a chosen film by steering the prize machine through
 * the global controllers. StartFilm picks one of three routes by the scene's name: a story film
 * follows from the story level, a fight from a planted slot result and a lot, and the remaining
 * one is loaded directly over the machine. On each route inCinematic tells that the film has come,
 * and a wait that fails throws a Failure.
 */
#include "playtest/films.h"

#include "core/global_control.h"
#include "playtest/arguments.h"
#include "playtest/machine.h"
#include "prize/cinematics.h"
#include "prize/slots.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

// The first three by the story level that leads to them, the fights in the order of their numbers.
constexpr std::string_view kStory[] = {"Intro", "Ending1", "Ending2"};
constexpr std::string_view kFights[kFightCinematicCount] = {"Horseboys", "Racecars", "Baseball", "Egg"};

constexpr int kMarbles = 50;
constexpr int kMarblesInPlay = 6;
// Seconds.
constexpr float kRefillShow = 2.5f;
constexpr int kMostSeeds = 100;

bool FilmRuns() { return pauseController->inCinematic; }

void ReachStoryFilm(Session& session, int storyLevel) {
    Require(storyLevel == 0 ? session.Boot() : BootAfterIntro(session, 0), "the game did not boot");
    if (storyLevel == 1) globalControl->UnlockAllCheat();
    if (storyLevel == 2) CompleteCollection();
    globalControl->justUnlockedMinigames.clear();
    globalControl->storyLevel = storyLevel;
    globalControl->marbles = 0;
    Require(VisitMachine(session), "the prize machine did not open");
    session.Wait(1);
    pauseController->skip = storyLevel == 0;
    Require(session.WaitFor(FilmRuns), "the film did not come");
}

void OpenMachine(Session& session) {
    Require(BootAfterIntro(session, kMarbles) && VisitMachine(session), "the prize machine did not open");
    session.Wait(kRefillShow);
}

// The machine draws the film and its outcome by lot. False if the lot was another.
bool ReachFight(Session& session, int film, bool won) {
    OpenMachine(session);
    PCK_SlotsController& slots = *PCK_slotsController;
    // Replaces just the SlotResult part of the controller and leaves its other state alone. The
    // numbers are 3, 4, 3, and the kind carries the wish for a win or a loss.
    static_cast<SlotResult&>(slots) = {kFightNumber, kFightNumber + 1, kFightNumber,
                                       won ? ResultKind::cinematicJackpot : ResultKind::cinematic};
    slots.rolling = slots.finishingRotation = true;
    slots.ApplyCheat();
    // Until the machine hides them all.
    FillBoard(kMarblesInPlay);
    // This condition also acts: each poll that still finds marbles fills the board again, and the
    // first that finds none ends the wait.
    const auto keepMarblesInPlay = [] {
        if (FindAllWithTag(Tag::marble).empty()) return true;
        FillBoard(kMarblesInPlay);
        return false;
    };
    Require(session.WaitFor(keepMarblesInPlay) && session.WaitFor(FilmRuns), "the film did not come");
    return globalControl->recentCinematics[0] == film && (slots.resultKind == ResultKind::jackpot) == won;
}

}  // namespace

std::string Screening::Name() const { return scene + (branch == only ? "" : branch == won ? "-won" : "-lost"); }

// A scene's won and lost branches stay side by side, which Bench needs to list each scene once.
std::vector<Screening> AllScreenings() {
    std::vector<Screening> all;
    for (const std::string_view scene : kStory) all.push_back({std::string(scene)});
    for (const std::string_view scene : kFights) {
        for (const auto branch : {Screening::won, Screening::lost}) all.push_back({std::string(scene), branch});
    }
    all.insert(all.end(), {{"Proposal", Screening::won}, {"Proposal", Screening::lost}});
    return all;
}

std::unique_ptr<Session> StartFilm(const Screening& screening, Session::Options options) {
    const bool won = screening.branch != Screening::lost;
    auto session = std::make_unique<Session>(options);
    if (const auto* story = std::ranges::find(kStory, screening.scene); story != std::end(kStory)) {
        ReachStoryFilm(*session, int(story - kStory));
    } else if (const auto* fight = std::ranges::find(kFights, screening.scene); fight != std::end(kFights)) {
        // Film numbers start at 1, so Baseball, at index 2, is film 3. A new seed gives the lot
        // another chance.
        while (!ReachFight(*session, int(fight - kFights) + 1, won)) {
            Require(++options.game.seed < kMostSeeds, "no seed leads to that film");
            // The old game has to go before the next is built, as make_unique alone would have
            // both alive at once, sharing the global controllers.
            session.reset();
            session = std::make_unique<Session>(options);
        }
    } else {
        // The machine never chooses this one.
        OpenMachine(*session);
        // A win shows 3, 3, 3 and a loss 3, 4, 3, since !won adds one.
        static_cast<SlotResult&>(*PCK_slotsController) = {kFightNumber, kFightNumber + !won, kFightNumber};
        PCK_cinematicsController->ActivateCinematicNumbers();
        Scenes::Get().LoadAdditive(screening.scene)->Allow();
        Require(session->WaitFor(FilmRuns), "the film did not come");
    }
    return session;
}

}  // namespace zomilo
