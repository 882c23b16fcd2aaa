// What a write that was cut off leaves beside its file is removed at the next start, once the game holds the data
// folder: only the game's own names, and never in a service's folder, where another device may be writing.

#include <gmock/gmock.h>

#include <poll.h>
#include <unistd.h>

#include "persistence/bounded_child.h"
#include "persistence/device.h"

namespace zomilo {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";

// The names in a folder, and in those below it.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(fs::relative(entry.path(), folder).string());
    }
    return names;
}

bool IsHalfWritten(const std::string& name) {
    const std::size_t at = name.rfind(".tmp");
    return at != std::string::npos && name.size() == at + 4 + kDigits.size();
}

enum class Folder {
    data,
    // The working folder that the game fell back on.
    fallenBackOn,
    // One where the lock cannot be made, as a folder in its place: another copy of the game may be writing there.
    withoutTheLock,
};

// A data folder as a player may have it, on which the game is started.
class HalfWritten : public testing::TestWithParam<Folder> {
  protected:
    void Start() {
        if (GetParam() == Folder::withoutTheLock) fs::create_directories(data.Path() / "lock");
        session.emplace(Session::Options{.game = {.clients = FolderClients(cloud.Path(), store.Path())},
                                         .data = data.Path(),
                                         .dataIsFallback = GetParam() == Folder::fallenBackOn});
        ASSERT_TRUE(session->Boot());
    }

    fs::path Saves() const { return data.Path() / "Saves"; }

    CapturedLog log;
    TemporaryFolder data, cloud, store, elsewhere;
    std::optional<Session> session;
};

TEST_P(HalfWritten, AreRemovedAtAStartThatHoldsTheFolderAndThePlayersOwnFilesKept) {
    const std::string tmp = fmt::format(".tmp{}", kDigits);
    const std::string profile = ProfileText(1, 7);
    WriteFile(Saves() / "save1.xml", profile);
    // What the game left: the profiles', the pointer's, a copy set aside and the preferences', each half written.
    const fs::path games[] = {
        Saves() / ("save1.xml" + tmp),           Saves() / "defaultSave.xml.tmp00000000ffffffff",
        Saves() / ("save2.xml.old1" + tmp),      Saves() / ("save3.xml.damaged12" + tmp),
        data.Path() / ("preferences.txt" + tmp), data.Path() / ("preferences.txt.damaged1" + tmp)};
    for (const fs::path& file : games) WriteFile(file, profile.substr(0, 900));
    // What is not the game's, or not left half written: names that are almost the game's, what it has set aside, a
    // folder and a link of its names, files of its names where it does not write them, and the services' folders.
    const fs::path theirs[] = {Saves() / "save1.xml.tmp",
                               Saves() / "save1.xml.tmp0123",
                               Saves() / "save1.xml.tmp0123456789ABCDEF",
                               Saves() / "save1.xml.tmp0123456789abcdeg",
                               Saves() / ("save1.xml" + tmp + "0"),
                               Saves() / ("save1.xml.old" + tmp),
                               Saves() / ("save1.xml.bak1" + tmp),
                               Saves() / ("save1.xml.old1x" + tmp),
                               Saves() / ("notes.txt" + tmp),
                               Saves() / "save1.xml.old1",
                               Saves() / "save1.xml.unreadable1",
                               data.Path() / ("save1.xml" + tmp),
                               data.Path() / ("notes.txt" + tmp),
                               elsewhere.Path() / "target",
                               cloud.Path() / ("save1" + tmp),
                               cloud.Path() / ("save0" + tmp),
                               store.Path() / ("save1.xml" + tmp)};
    for (const fs::path& file : theirs) WriteFile(file, "the player's own");
    // Empty, as the removal of a file would remove an empty folder too.
    const fs::path folder = Saves() / ("save4.xml" + tmp);
    fs::create_directory(folder);
    fs::create_symlink(elsewhere.Path() / "target", Saves() / ("save5.xml" + tmp));
    fs::create_symlink(elsewhere.Path() / "nowhere", Saves() / ("save6.xml" + tmp));
    const std::set<std::string> before = NamesIn(data.Path());

    Start();
    EXPECT_EQ(globalControl->jackpots, 7);
    const bool held = GetParam() != Folder::withoutTheLock;
    for (const fs::path& file : games) EXPECT_EQ(fs::exists(fs::symlink_status(file)), !held) << file;
    for (const fs::path& file : theirs) EXPECT_EQ(ReadFile(file), "the player's own") << file;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_symlink(Saves() / ("save5.xml" + tmp)));
    EXPECT_TRUE(fs::is_symlink(Saves() / ("save6.xml" + tmp)));
    // Nothing else has gone.
    std::set<std::string> kept = before;
    for (const fs::path& file : games) kept.erase(fs::relative(file, data.Path()).string());
    EXPECT_THAT(kept, testing::IsSubsetOf(NamesIn(data.Path())));
}

std::string NameOf(const testing::TestParamInfo<Folder>& info) {
    const char* const names[] = {"TheDataFolder", "TheWorkingFolderFallenBackOn", "AFolderWithoutTheLock"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(In, HalfWritten, testing::Values(Folder::data, Folder::fallenBackOn, Folder::withoutTheLock),
                         NameOf);

// The disk of a game that is killed in the middle of its write of one file: it writes half of the bytes, says so, and
// waits for its end.
class CutOff final : public FileSystem {
  public:
    CutOff(std::string name, int word) : name_(std::move(name)), word_(word) {}

    bool Write(const Path& file, std::string_view bytes) override {
        if (!armed || !file.filename().string().starts_with(name_ + ".tmp")) return FileSystem::Write(file, bytes);
        FileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
        EXPECT_EQ(write(word_, "!", 1), 1);
        for (;;) pause();
    }

    bool armed = false;

  private:
    std::string name_;
    int word_;
};

// The player saves, and saves again; the second save is killed in the middle of the write of one of its files. The
// next start finds that half-written file beside its file, removes it, and plays the last save, which was written
// whole, as the profile's file is written last.
TEST(HalfWrittenByAKill, IsGoneAfterTheNextStart) {
    const CapturedLog log;
    const std::pair<const char*, fs::path> cases[] = {
        {"preferences.txt", ""}, {"defaultSave.xml", "Saves"}, {"save1.xml", "Saves"}};
    for (const auto& [name, folder] : cases) {
        SCOPED_TRACE(name);
        Device device;
        int word[2];
        ASSERT_EQ(pipe(word), 0);
        CutOff files(name, word[1]);
        device.files = &files;
        BoundedChild game([&] {
            device.Start();
            device.Play(1, 7);
            files.armed = true;
            globalControl->jackpots = 8;
            globalControl->SaveData();
        });
        pollfd said{.fd = word[0], .events = POLLIN};
        ASSERT_EQ(poll(&said, 1, 5000), 1) << game.Wait();
        game.Kill();
        close(word[0]), close(word[1]);
        const fs::path where = device.Data() / folder;
        auto halfWritten = [&] {
            return std::ranges::count_if(fs::directory_iterator(where), [](const fs::directory_entry& entry) {
                return IsHalfWritten(entry.path().filename().string());
            });
        };
        ASSERT_EQ(halfWritten(), 1);

        device.files = nullptr;
        device.Start();
        EXPECT_EQ(halfWritten(), 0);
        EXPECT_EQ(globalControl->jackpots, 7);
        device.Play(1, 9);
        device.Start();
        EXPECT_EQ(globalControl->jackpots, 9);
        EXPECT_EQ(device->Errors(), 0);
    }
}

}  // namespace
}  // namespace zomilo
