/*
 * Builds desktop hosts under different values of XDG_DATA_HOME and HOME and checks which data
 * folder they pick. A map stands in for the process environment, a temporary folder holds the
 * paths, and the log sink is swapped during each start so that error lines can be compared. A case
 * that names a folder must find it on disk, private to its owner, with no error logged. A case
 * without one must fall back on "." and log exactly one error that names the working folder.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "platform/desktop_host.h"
#include "playtest/temporary_folder.h"

namespace zomilo {
namespace {

using std::filesystem::path;

TEST(DataFolder, FollowsTheStandardRulesAndFallsBackOnTheWorkingFolderSayingSo) {
    const TemporaryFolder scratch;
    const path home = scratch.Path() / "home";
    // A regular file in place of a folder: nothing can be created beneath it, so the cases that
    // use it have to fall back.
    const path file = scratch.Path() / "file";
    std::filesystem::create_directory(home);
    std::ofstream(file) << "not a folder";
    const path standard = home / ".local/share/zomilo";

    struct Case {
        std::optional<path> dataHome;
        std::optional<path> home;
        // Nothing for the working folder.
        std::optional<path> folder;
    };
    const Case kCases[] = {
        {scratch.Path() / "data", home, scratch.Path() / "data/zomilo"},
        {"", home, standard},
        {"relative", home, standard},
        {{}, home, standard},
        {file, home, {}},
        {{}, "", {}},
        {{}, "relative", {}},
        {{}, file, {}},
        {{}, {}, {}},
    };
    for (const auto& [dataHome, homeValue, folder] : kCases) {
        // The map keeps unset apart from empty, and its at() throws if the host asks for a
        // variable other than these two.
        const std::map<std::string, std::optional<path>> environment{{"XDG_DATA_HOME", dataHome}, {"HOME", homeValue}};
        std::vector<std::string> errors;
        const LogSink previous = SetLogSink([&](Severity severity, std::string_view line) {
            if (severity == Severity::error) errors.emplace_back(line);
        });
        FileSystem files;
        const Host host = DesktopHost(files, "zomilo", [&](const char* variable) {
            // A reference, not a copy: the pointer returned from it has to outlive this call.
            const std::optional<path>& value = environment.at(variable);
            return value ? value->c_str() : nullptr;
        });
        // The sink captures errors by reference, so it must be gone before this round ends.
        SetLogSink(previous);

        const std::string label = fmt::format("XDG_DATA_HOME {}, HOME {}", dataHome.value_or("unset").string(),
                                              homeValue.value_or("unset").string());
        EXPECT_EQ(host.dataFolder, folder.value_or(".")) << label;
        EXPECT_EQ(host.dataFolderIsFallback, !folder) << label;
        if (folder) {
            struct stat status {};
            ASSERT_EQ(stat(folder->c_str(), &status), 0) << label;
            EXPECT_EQ(status.st_mode & 0777, S_IRWXU) << label;
            EXPECT_THAT(errors, testing::IsEmpty()) << label;
        } else {
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("saves in the working folder, " +
                                                                        std::filesystem::current_path().string())))
                << label;
        }
    }
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

}  // namespace
}  // namespace zomilo
