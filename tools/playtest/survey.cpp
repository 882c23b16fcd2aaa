/*
 * Measures how hard the minigames are at given levels by playing them idly, at random and with a
 * player that looks ahead. SurveyLevel repeats this for a number of seeds and sums the Findings;
 * Survey runs the levels as Trials, several at a time, and prints a row for each. The sums become
 * means only when printed.
 */
#include "playtest/survey.h"

#include <deque>
#include <ostream>

#include "app/catalogue.h"
#include "minigames/common/pattern.h"
#include "playtest/arguments.h"
#include "playtest/lookahead.h"
#include "playtest/trial.h"

namespace zomilo {
namespace {

constexpr float kVisit = 10;
// Seconds after the curtain or a reset in which no hit may be beyond escape.
constexpr float kGrace = 0.5f;

// Sums over the seeds of one level. A way of playing fills in its own fields and leaves the others
// at zero, so Add can simply add everything.
struct Findings {
    int idleHits = 0;
    int randomHits = 0;
    int cleanRuns = 0;
    int marbles = 0;
    // Openings and resets, and those of them after which every line was hit.
    int starts = 0;
    int unfairStarts = 0;
    // Each way of playing reports the session's whole count, so an error during Enter is counted
    // repeatedly. The sum is only compared with zero.
    int errors = 0;

    void Add(const Findings& more) {
        idleHits += more.idleHits;
        randomHits += more.randomHits;
        cleanRuns += more.cleanRuns;
        marbles += more.marbles;
        starts += more.starts;
        unfairStarts += more.unfairStarts;
        errors += more.errors;
    }
};

Findings Idle(Session& session) {
    session.Wait(kVisit);
    return {.idleHits = playerController->hits, .errors = session.Errors()};
}

Findings Randomly(Session& session, uint64_t seed) {
    Findings findings;
    const int64_t end = Time::Frame() + Session::FramesIn(kVisit);
    while (Time::Frame() < end) {
        ++findings.starts;
        // Adds 1 when no way through is found. This is asked at the opening and after a reset,
        // before any random play.
        findings.unfairStarts += !LookAheadPlayer(session, seed).FindsAWayThrough(kGrace);
        while (Time::Frame() < end && !playerController->hit) session.PlayRandomly(kGrace);
        // Without this wait the next round would begin with the player still hit and count a start
        // that is none. It may run past the end of the visit. The logged error shows up in errors
        // below.
        if (!session.WaitFor([] { return !playerController->hit; }, kVisit)) LogError("No reset followed a hit.");
    }
    findings.randomHits = playerController->hits;
    findings.errors = session.Errors();
    return findings;
}

Findings LookingAhead(Session& session, uint64_t seed) {
    LookAheadPlayer(session, seed).Play(kVisit);
    return {.cleanRuns = playerController->hits == 0, .marbles = marbleCreator->caught, .errors = session.Errors()};
}

Findings SurveyLevel(const std::string& code, int level, int seeds) {
    Findings all;
    // Seeds run from 1, so a survey with more seeds repeats those of a smaller one.
    for (uint64_t seed = 1; seed <= uint64_t(seeds); ++seed) {
        Session session({.game = {.seed = seed}});
        Require(session.Enter(code, level), fmt::format("\"{}\" is no minigame", code));
        all.Add(WhatIf([&] { return Idle(session); }));
        all.Add(WhatIf([&] { return Randomly(session, seed); }));
        // Runs on the session directly, as nothing uses it afterwards.
        all.Add(LookingAhead(session, seed));
    }
    return all;
}

}  // namespace

std::vector<std::string> MinigameScenes() {
    const GameOptions options;
    const SceneCatalogue catalogue = MakeCatalogue(options);
    std::vector<std::string> scenes(kMinigameCodes.begin(), kMinigameCodes.end());
    scenes.emplace_back("NOT");
    // Keeps the order of the codes and drops those that the catalogue does not have.
    std::erase_if(scenes, [&](const std::string& scene) { return !catalogue.contains(scene); });
    return scenes;
}

void Survey(SurveyOptions options, std::ostream& out) {
    if (options.codes.empty()) options.codes = MinigameScenes();
    out << "            hits a visit     looking ahead    unavoidable hit\n"
           "code level   idle  random    clean  marbles   after a start"
        << std::endl;

    // Row labels and trials are pushed and popped together, so the two fronts always belong to
    // each other.
    std::deque<std::string> rows;
    std::deque<Trial<Findings>> trials;
    // Takes the oldest trial even if a later one is done sooner, which keeps the rows in the order
    // of codes and levels.
    const auto printOldest = [&] {
        const Findings found = trials.front().Take();
        // 7 hits over 3 seeds are printed as 2.3.
        const auto mean = [&](int sum) { return float(sum) / float(options.seeds); };
        out << fmt::format("{} {:8.1f} {:7.1f} {:5}/{:<2} {:8.1f} {:7} of {}", rows.front(), mean(found.idleHits),
                           mean(found.randomHits), found.cleanRuns, options.seeds, mean(found.marbles),
                           found.unfairStarts, found.starts)
            << std::endl;
        if (found.errors > 0) LogError("{}: errors were logged.", rows.front());
        rows.pop_front();
        trials.pop_front();
    };
    for (const std::string& code : options.codes) {
        for (const int level : options.levels) {
            // With 4 jobs, the fifth trial starts after the first has been taken and printed.
            // There must be at least 1 job, since printOldest needs a trial at the front.
            if (std::ssize(trials) >= options.jobs) printOldest();
            rows.push_back(fmt::format("{:4} {:3}", code, level));
            trials.emplace_back([&] { return SurveyLevel(code, level, options.seeds); });
        }
    }
    while (!trials.empty()) printOldest();
}

}  // namespace zomilo
