/*
 * Chooses the next minigame in stages: in a normal run one that was just unlocked, then a random
 * candidate that was not played lately, then a repeat, and last the fallback. A choice is not
 * recorded here, so the caller must pass it to UpdateRecentlyUsedMinigames for later choices to
 * avoid it.
 */
#include "runs/minigame_chooser.h"

#include <algorithm>
#include <optional>

#include "engine/runtime.h"

namespace zomilo {
namespace {

std::vector<std::string> Candidates(const Progress& progress, bool withDisabled) {
    std::vector<std::string> candidates = progress.unlockedMinigames;
    if (!withDisabled) {
        std::erase_if(candidates, [&](const std::string& code) { return !progress.enabledMinigames[code]; });
    }
    return candidates;
}

// Disabled ones on the way are dropped unplayed.
std::optional<std::string> TakeJustUnlocked(Progress& progress) {
    std::vector<std::string>& waiting = progress.justUnlockedMinigames;
    while (!waiting.empty()) {
        // Moved out first, because the erase destroys the element in the list.
        std::string code = std::move(waiting.front());
        waiting.erase(waiting.begin());
        if (progress.enabledMinigames[code]) return code;
    }
    return std::nullopt;
}

}  // namespace

std::string MinigameChooser::ChooseNextMinigame(Progress& progress, Mode mode, bool max) {
    std::vector<std::string> minigames = Candidates(progress, max && mode == Mode::survival);
    // Counted before the recent ones are taken out, because the controller uses it to tell whether
    // there is another minigame to change to at all.
    unlockedAndEnabledMinigames = int(minigames.size());

    if (mode == Mode::normal) {
        if (std::optional<std::string> justUnlocked = TakeJustUnlocked(progress)) return *justUnlocked;
    }
    for (const std::string& recent : recentlyUsedMinigames) std::erase(minigames, recent);
    // With four candidates and nine slots, all four are soon recent. Repeats then offers the three
    // that are not the newest.
    if (minigames.empty()) minigames = Repeats(progress);
    return minigames.empty() ? std::string(kFallbackMinigame) : RandomOf(minigames);
}

// The recent minigames that may come again. The newest is one only when there is no other.
std::vector<std::string> MinigameChooser::Repeats(const Progress& progress) const {
    const auto enabled = [&](const std::string& code) { return !code.empty() && progress.enabledMinigames[code]; };
    const std::string& newest = recentlyUsedMinigames.back();

    std::vector<std::string> repeats;
    for (const std::string& code : recentlyUsedMinigames) {
        // A code can stand in several slots. Listing it once gives each repeat the same chance.
        if (enabled(code) && code != newest && std::ranges::count(repeats, code) == 0) repeats.push_back(code);
    }
    if (repeats.empty() && enabled(newest)) repeats.push_back(newest);
    return repeats;
}

void MinigameChooser::UpdateRecentlyUsedMinigames(std::string_view minigame) {
    if (minigame == kFallbackMinigame) return;
    recentlyUsedMinigames.front() = minigame;
    // The new code overwrites the oldest and is then turned to the back: with three slots, a, b, c
    // and a new d become b, c, d.
    std::ranges::rotate(recentlyUsedMinigames, recentlyUsedMinigames.begin() + 1);
}

}  // namespace zomilo
