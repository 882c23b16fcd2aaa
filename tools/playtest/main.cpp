/*
 * Turns the command line into either a report or a scripted session. Options are read first; if a
 * word is left it names a report, otherwise a script is read from standard input and played in one
 * session. Problems are thrown from wherever they arise, and main turns a std::runtime_error into
 * a logged line and a failing exit code.
 */
#include <iostream>

#include "playtest/arguments.h"
#include "playtest/bench.h"
#include "playtest/gallery.h"
#include "playtest/script.h"
#include "playtest/soak.h"
#include "playtest/story.h"
#include "playtest/survey.h"

namespace zomilo {
namespace {

constexpr const char* kUsage = R"(usage:
  playtest [--seed N] [--data DIR] [--build phone|desktop|store] [--screen WxH] < script
  playtest gallery DIR [SCENE...]
  playtest survey [--seeds N] [--level N] [--jobs N] [CODE...]
  playtest bench [SCENE...]
  playtest [--seed N] story
  playtest [--seed N] [--build phone|desktop|store] soak MINUTES
  playtest sheet SHEET OUT.png [SYMBOL...]
docs/playtest.md describes them.)";

// "540x960" is cut at the first x into 540 and 960. Each side must lie between 1 and 16384.
glm::ivec2 ParseSize(const std::string& word) {
    const size_t cross = word.find('x');
    Require(cross != std::string::npos, "a screen size is WxH");
    const glm::ivec2 size{Arguments::Parse<int>(word.substr(0, cross)), Arguments::Parse<int>(word.substr(cross + 1))};
    Require(size.x > 0 && size.y > 0 && size.x <= 16384 && size.y <= 16384, "no screen has that size");
    return size;
}

Session::Options ReadOptions(Arguments& words) {
    Session::Options options;
    // Stops at the first word without dashes, so these options must stand before the report's
    // name. Dashed words after the name are left to the report.
    while (!words.Empty() && words.Peek().starts_with("--")) {
        // Choice gives the position of the word in the list, so the cases must keep the list's
        // order.
        switch (words.Choice({"--seed", "--data", "--build", "--screen"})) {
            case 0: options.game.seed = words.Number<uint64_t>(); break;
            case 1: options.data = words.Word(); break;
            // The position becomes the enum's value directly: the words must stay in the order of
            // Build's values.
            case 2: options.game.build = Build(words.Choice({"phone", "desktop", "store"})); break;
            default: options.screen = ParseSize(words.Word());
        }
    }
    return options;
}

// A report boots the game many times over.
void KeepOnlyErrorsInTheLog() {
    SetLogSink([](Severity severity, std::string_view line) {
        if (severity == Severity::error) std::cerr << line << '\n';
    });
}

SurveyOptions ReadSurveyOptions(Arguments& words) {
    SurveyOptions options;
    while (!words.Empty() && words.Peek().starts_with("--")) {
        switch (words.Choice({"--seeds", "--jobs", "--level"})) {
            // Zero and negative counts are raised to 1.
            case 0: options.seeds = std::max(words.Number<int>(), 1); break;
            case 1: options.jobs = std::max(words.Number<int>(), 1); break;
            // The position in the list is the level itself. It replaces the whole list of levels,
            // so of several --level options the last one counts.
            default: options.levels = {words.Choice({"0", "1", "2", "3"})};
        }
    }
    options.codes = words.Rest();
    return options;
}

// Only story and soak are given the session options; the other reports go by their own words.
void RunReport(const Session::Options& options, Arguments& words) {
    KeepOnlyErrorsInTheLog();
    const std::string report = words.Word();
    if (report == "gallery") {
        const std::string folder = words.Word();
        WriteGallery(folder, words.Rest());
    } else if (report == "survey") {
        Survey(ReadSurveyOptions(words), std::cout);
    } else if (report == "bench") {
        Bench(words.Rest(), std::cout);
    } else if (report == "story") {
        PlayStory(options, std::cout);
    } else if (report == "soak") {
        Soak(options, words.Number<float>(), std::cout);
    } else if (report == "sheet") {
        // The sheet and the file are taken in statements of their own because C++ does not fix the
        // order in which arguments are evaluated. Rest must come after both, or it would take them
        // as symbols.
        const std::string sheet = words.Word();
        const std::string file = words.Word();
        Require(DrawSheet(sheet, words.Rest(), file), "the picture could not be written");
    } else {
        throw Failure(kUsage);
    }
    words.End();
    // A report that ran to its end still fails if an error was logged on the way.
    Require(LoggedErrors() == 0, "errors were logged");
}

bool Run(Arguments words) {
    Session::Options options = ReadOptions(words);
    if (!words.Empty()) {
        RunReport(options, words);
        return true;
    }
    // Set only once the reports have returned, so clients from the environment reach scripted
    // sessions alone.
    options.game.clients = ClientsFromEnvironment();
    Session session(options);
    return RunScript(session, std::cin, std::cout);
}

}  // namespace
}  // namespace zomilo

int main(int argc, char** argv) {
    try {
        // Skips the program's name. A script that returns false gives a failing exit code without
        // a message from here.
        return zomilo::Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& failure) {
        zomilo::LogError("playtest: {}", failure.what());
        return EXIT_FAILURE;
    }
}
