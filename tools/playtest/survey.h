#pragma once

#include <iosfwd>
#include <string>
#include <thread>
#include <vector>

namespace zomilo {

struct SurveyOptions {
    // Every minigame when empty.
    std::vector<std::string> codes;
    std::vector<int> levels{0, 1, 2, 3};
    int seeds = 10;
    // Processes at a time.
    int jobs = int(std::thread::hardware_concurrency());
};

// How hard each minigame is: a line for each level, over ten seconds of every seed.
void Survey(SurveyOptions options, std::ostream& out);

// The 32 and "NOT", as far as the catalogue has them.
std::vector<std::string> MinigameScenes();

}  // namespace zomilo
