// What is not a file, in the places of the game's files: the game starts, plays and saves all the same, and keeps what
// it found there.

#include <sys/stat.h>

#include "persistence/bounded_child.h"
#include "persistence/device.h"

namespace zomilo {
namespace {

namespace fs = std::filesystem;

struct Place {
    const char* name;
    fs::path (*file)(const Device&);
    // What the place holds when nothing is wrong with it.
    std::string (*text)();
};

const Place kPlaces[] = {
    {"profile", [](const Device& d) { return d.SaveFile(1); }, [] { return ProfileText(1, 5); }},
    {"pointer", [](const Device& d) { return d.SaveFile("defaultSave.xml"); },
     [] {
         return ToXml(ToDocument(DefaultSave{1, 1}));
     }},
    {"preferences", [](const Device& d) { return d.Data() / "preferences.txt"; },
     [] { return std::string("(end)\n"); }},
};

struct Hostile {
    const char* name;
    // Puts it in the place of `file`, which holds `text` when it is a file.
    void (*make)(const fs::path& file, const std::string& text);
    // Whether it is at `path`, as it was made.
    bool (*is)(const fs::path& path);
};

fs::path Aside(const fs::path& file) { return fs::path(file) += ".unreadable1"; }

constexpr std::uintmax_t kOversize = FileSystem::kLargestFile + 1;

const Hostile kHostiles[] = {
    {"a pipe", [](const fs::path& file, const std::string&) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
     [](const fs::path& path) { return fs::is_fifo(fs::symlink_status(path)); }},
    {"a link to an endless device",
     [](const fs::path& file, const std::string&) { fs::create_symlink("/dev/zero", file); },
     [](const fs::path& path) { return fs::is_symlink(path) && fs::read_symlink(path) == "/dev/zero"; }},
    {"a link to random bytes",
     [](const fs::path& file, const std::string&) { fs::create_symlink("/dev/urandom", file); },
     [](const fs::path& path) { return fs::is_symlink(path) && fs::read_symlink(path) == "/dev/urandom"; }},
    {"a folder",
     [](const fs::path& file, const std::string& text) {
         fs::create_directories(file);
         WriteFile(file / "inside", text);
     },
     [](const fs::path& path) { return fs::is_directory(path) && fs::exists(path / "inside"); }},
    // One that reads as the file, but is far too big for one.
    {"a file too big",
     [](const fs::path& file, const std::string& text) {
         WriteFile(file, text + std::string(kOversize - text.size(), ' '));
     },
     [](const fs::path& path) { return fs::is_regular_file(path) && fs::file_size(path) == kOversize; }},
};

class HostileFiles : public testing::TestWithParam<Place> {
  protected:
    HostileFiles() {
        WriteFile(device.SaveFile(2), bystander);
        for (const Place& place : kPlaces) WriteFile(place.file(device), place.text());
    }

    // Starts, plays, saves and starts again, which must find what was saved.
    void PlayAndStartAgain() {
        device.Start();
        device.Play(1, 3);
        Preferences::Get().SetInt("musicVolume", 30);
        device->Step();
        device.Start();
        EXPECT_EQ(globalControl->GetProfile(), 1);
        EXPECT_EQ(globalControl->jackpots, 3);
        EXPECT_EQ(Preferences::Get().GetInt("musicVolume"), 30);
        EXPECT_EQ(ReadFile(device.SaveFile(2)), bystander);
        EXPECT_EQ(device->Errors(), 0);
        device.Stop();
    }

    const std::string bystander = ProfileText(2, 7);
    Device device;
};

TEST_P(HostileFiles, InThePlaceOfAFileAreKeptAsideAndTheGamePlays) {
    const fs::path file = GetParam().file(device);
    for (const Hostile& hostile : kHostiles) {
        SCOPED_TRACE(hostile.name);
        fs::remove_all(file);
        fs::remove_all(Aside(file));
        hostile.make(file, GetParam().text());
        EXPECT_EQ(RunBounded([&] {
                      PlayAndStartAgain();
                      EXPECT_TRUE(hostile.is(Aside(file)));
                  }),
                  "played");
    }
}

// A link where the write's temporary file used to be made must not take the write to another file.
TEST_P(HostileFiles, ALinkInThePlaceOfATemporaryFileIsNotFollowed) {
    const fs::path file = GetParam().file(device);
    const fs::path temporary = fs::path(file) += ".tmp";
    fs::create_symlink(device.SaveFile(2), temporary);
    EXPECT_EQ(RunBounded([&] { PlayAndStartAgain(); }), "played");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_TRUE(fs::is_symlink(temporary));
}

// A link to nothing, which the game keeps as it keeps anything that it finds in a file's place, takes up its name.
TEST_P(HostileFiles, ALinkToNothingAtTheNameToKeepAFileByIsLeftAlone) {
    const fs::path file = GetParam().file(device);
    fs::remove(file);
    fs::create_directories(file);
    fs::create_symlink(device.Data() / "nowhere", Aside(file));
    PlayAndStartAgain();
    EXPECT_EQ(fs::read_symlink(Aside(file)), device.Data() / "nowhere");
    EXPECT_TRUE(fs::is_directory(fs::path(file) += ".unreadable2"));
}

INSTANTIATE_TEST_SUITE_P(, HostileFiles, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

// A link to a regular file reads, and the game writes its own file in the link's place.
TEST(LinkedFiles, AreReadAndTheirTargetIsLeftAlone) {
    const TemporaryFolder elsewhere;
    const fs::path target = elsewhere.Path() / "profile";
    WriteFile(target, ProfileText(1, 9));
    Device device;
    fs::create_directories(device.SaveFile(1).parent_path());
    fs::create_symlink(target, device.SaveFile(1));
    device.Start();
    EXPECT_EQ(globalControl->jackpots, 9);
    device.Play(1, 3);
    EXPECT_EQ(JackpotsIn(target), 9);
    EXPECT_EQ(JackpotsIn(device.SaveFile(1)), 3);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(device.SaveFile(1))));
}

}  // namespace
}  // namespace zomilo
