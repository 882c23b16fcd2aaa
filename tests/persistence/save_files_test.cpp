/*
 * Runs the game on save files that are old, damaged or unwritable and checks that no progress is
 * lost and that failures are shown. Most tests write files into a Device's folder, start it, act
 * through globalControl and then read the files or start again. FailingFiles and ReadOnlyFiles
 * stand between the game and the disk to make chosen operations fail, and a start without them
 * shows what really reached it. A profile lies in its own file, and defaultSave.xml names the one
 * in use.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <locale>

#include "persistence/device.h"
#include "persistence/preference_keys.h"
#include "persistence/save_load.h"
#include "persistence/saving_icons_controller.h"
#include "shell/pause_controller.h"

namespace zomilo {
namespace {

using std::filesystem::exists;
using testing::AnyOf;
using testing::HasSubstr;

// Fails the operations numbered `first` to `last`, as the system's I/O errors do. A write that fails leaves half of its
// bytes.
class FailingFiles final : public FileSystem {
  public:
    int count = 0;
    // With both ends at -1 no operation is in the range, as the count starts at 0.
    int first = -1;
    int last = -1;

    // Numbers the operations anew from this call: FailFrom(3, 1) lets 0 to 2 work, fails 3 and
    // lets 4 work again. The default length is in effect for good.
    void FailFrom(int n, int howMany = 1'000'000) { count = 0, first = n, last = n + howMany - 1; }
    void Heal() { first = last = -1; }
    // True once operation `first` has been asked for. Heal() sets `first` to -1, which makes this
    // true whatever happened, so ask before healing.
    bool HasFailed() const { return count > first; }

    bool Exists(const Path& path) override { return Works() && FileSystem::Exists(path); }
    bool CreateFolder(const Path& folder) override { return Works() && FileSystem::CreateFolder(folder); }
    std::optional<std::string> Read(const Path& file) override {
        return Works() ? FileSystem::Read(file) : std::nullopt;
    }
    bool Move(const Path& from, const Path& to) override { return Works() && FileSystem::Move(from, to); }
    bool Delete(const Path& file) override { return Works() && FileSystem::Delete(file); }
    // Takes its number before the base class writes, so a flush made during the write has a later
    // number and can fail by itself. When the write is to fail, 10 bytes leave 5 on the disk and
    // the result is false.
    bool Write(const Path& file, std::string_view bytes) override {
        const bool works = Works();
        return FileSystem::Write(file, works ? bytes : bytes.substr(0, bytes.size() / 2)) && works;
    }

  private:
    bool Flush(int) override { return Works(); }
    bool Works() {
        const int n = count++;
        if (n < first || n > last) return true;
        // Lets a caller tell an I/O error from a file that is simply not there, since Exists() and
        // Read() give the same result for both.
        errno = EIO;
        return false;
    }
};

// A data folder that can be read and not written, as a read-only one, a full disk or a `Saves` that is a file are.
class ReadOnlyFiles final : public FileSystem {
    bool CreateFolder(const Path&) override { return false; }
    bool Move(const Path&, const Path&) override { return false; }
    bool Delete(const Path&) override { return false; }
    bool Write(const Path&, std::string_view) override { return false; }
    bool Flush(int) override { return false; }
};

// Writes numbers as "1.234,5" while it exists: in streams, and in C's functions if the system has such a locale.
class DecimalCommaLocale {
  public:
    // The stream locale made below has no name, and installing such a locale leaves C's functions
    // as they were, so they are set here separately.
    DecimalCommaLocale() { std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); }
    // The locale put back has a name if it is the usual classic one, and then C's locale is set
    // along with it, which undoes the constructor's setlocale() too.
    ~DecimalCommaLocale() { std::locale::global(previous_); }

  private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    // Initialized before the constructor's body runs. The new locale owns the facet and deletes
    // it.
    std::locale previous_ = std::locale::global(std::locale(std::locale::classic(), new Punctuation));
};

// Joins copies of the value: "0", "_" and 3 give "0_0_0". A count below 1 still gives one.
std::string Repeated(std::string_view value, std::string_view separator, int count) {
    std::string text(value);
    for (int i = 1; i < count; ++i) text.append(separator).append(value);
    return text;
}

class SaveFiles : public testing::Test {
  protected:
    CapturedLog log;
    // Declared before the device, which may point to it, so that it is destroyed after it.
    FailingFiles files;
    Device device;
};

// Compares whole files, so the order of elements, the spacing and the number format are all fixed
// here. A locale that leaked in would turn 0.76 into 0,76 and 1234567 into 1.234.567.
TEST_F(SaveFiles, AreWrittenToTheLetterInAnyLocale) {
    const DecimalCommaLocale locale;
    device.Start();
    device.Switch(3);
    GlobalControl& state = *globalControl;
    state.gameLevel.SetLevel(2);
    state.storyLevel = 1;
    state.pachinkoHole = {1.5f, -3};
    state.slotsProgress = 0.76f;
    // Above the limit of 999: the file gets 999, while the running game keeps its 1500.
    state.marbles = 1500;
    state.playtime = 1234567;
    state.UnlockMinigame("MTO");
    state.UnlockTrack(0);
    state.MAXscores = {120, 45};
    state._222 = true;
    state.timesSaved = 3599939;
    state.SaveData();

    const std::string head = R"(<?xml version="1.0" encoding="utf-8"?>)"
                             "\n";
    const std::string namespaces =
        R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">)"
        "\n";
    std::string expected = head + "<SaveDataV2" + namespaces + R"(  <profileNumber>3</profileNumber>
  <gameLevel>2</gameLevel>
  <storyLevel>1</storyLevel>
  <pachinkoDesign>1</pachinkoDesign>
  <pachinkoHole>1.5,-3</pachinkoHole>
  <slotsProgress>0.76</slotsProgress>
  <marbles>999</marbles>
  <goldenMarbles>0</goldenMarbles>
  <goldenIndicator>0</goldenIndicator>
  <jackpots>0</jackpots>
  <unlockedMinigames>MTO</unlockedMinigames>
  <unlockedTracks>1_)" + Repeated("0", "_", 44) +
                           R"(</unlockedTracks>
  <playtime>1234567</playtime>
  <enabledTracks>)" + Repeated("1", "_", 45) +
                           R"(</enabledTracks>
  <trackPieces>2,)" + Repeated("0", ",", 44) +
                           R"(</trackPieces>
  <recentCinematics>0,0</recentCinematics>
  <MIX_scores>0,0</MIX_scores>
  <MAX_scores>120,45</MAX_scores>
)";
    // Only the second flag is set, so i = 2 gives <_222>1</_222> and the others hold 0.
    for (int i = 1; i <= 9; ++i) expected += fmt::format("  <_{0}{0}{0}>{1:d}</_{0}{0}{0}>\n", i, i == 2);
    expected += "  <playedMinigames />\n";
    // The elements are grouped by suffix and not by minigame: the skins of all codes come first,
    // then all their pieces, and so on. The first text is for MTO, the one minigame unlocked
    // above, the second for the rest.
    const std::array<const char*, 3> groups[] = {
        {"skins", "1_0_0_0_0_0_0_0_0", "0_0_0_0_0_0_0_0_0"},
        {"pieces", "4", "0"},
        {"scores", "0_0", "0_0"},
        {"enabledSkins", "1_1_1_1_1_1_1_1_1", "1_1_1_1_1_1_1_1_1"},
        {"enabledMinigame", "1", "1"},
    };
    for (const auto& [suffix, ofTheFirst, ofTheRest] : groups) {
        for (const std::string_view code : kMinigameCodes) {
            expected += fmt::format("  <{0}_{1}>{2}</{0}_{1}>\n", code, suffix, code == "MTO" ? ofTheFirst : ofTheRest);
        }
    }
    expected += "</SaveDataV2>\n";

    EXPECT_EQ(ReadFile(device.SaveFile(3)), expected);
    // 18 single members, 9 flags and playedMinigames make 28, and 5 groups of 32 minigames add
    // 160.
    EXPECT_EQ(FromXml(expected).value->elements.size(), 188u);
    EXPECT_EQ(ReadFile(device.SaveFile("defaultSave.xml")),
              head + "<DefaultSave" + namespaces +
                  "  <defaultSave>3</defaultSave>\n  <timesSaved>3599940</timesSaved>\n</DefaultSave>\n");
    EXPECT_EQ(state.marbles, 1500);

    // The count has just reached 3599940, its highest value. One more save takes it past that, and
    // the next start has 0.
    state.SaveData();
    device.Start();
    EXPECT_EQ(globalControl->GetProfile(), 3);
    EXPECT_EQ(globalControl->timesSaved, 0);
    EXPECT_EQ(globalControl->pachinkoHole[0], 1.5f);
    EXPECT_EQ(globalControl->slotsProgress, 0.76f);
}

TEST_F(SaveFiles, OfAnOldVersionAreMovedConvertedAndNeverLost) {
    WriteFile(device.Data() / "defaultSave.xml", "<DefaultSave><defaultSave>2</defaultSave></DefaultSave>");
    // An old record as another writer left it, with a byte order mark and CRLF line ends. Its
    // profileNumber of 5 disagrees with the file's name; the pointer's 2 is what the game ends up
    // with. The pckLightsLevel has no successor, so slotsProgress stays 0.
    WriteFile(device.Data() / "save2.xml",
              "\xEF\xBB\xBF<SaveData>\r\n<profileNumber>5</profileNumber><storyLevel>1</storyLevel>"
              "<pckLightsLevel>3</pckLightsLevel><marbles>17</marbles><unlockedMinigames>SQD</unlockedMinigames>"
              "<SQD_skins>2_0_0_0_0_0_0_0_1</SQD_skins><SQD_scores>40_7</SQD_scores>\r\n</SaveData>");
    // Profile 4 exists in both folders, with 1 jackpot in the old place and 2 in the new. The new
    // one stays, and the old one is kept beside it under a numbered name.
    WriteFile(device.Data() / "save4.xml", ProfileText(4, 1));
    WriteFile(device.SaveFile(4), ProfileText(4, 2));
    device.Start();

    EXPECT_EQ(globalControl->GetProfile(), 2);
    EXPECT_EQ(globalControl->marbles, 17);
    EXPECT_EQ(globalControl->slotsProgress, 0);
    EXPECT_EQ(globalControl->skinsDictionary["SQD"], (SkinCopies{2, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(globalControl->minigamesScores["SQD"], (Scores{40, 7}));
    EXPECT_EQ(log.Count("CATCH1 "), 1);
    EXPECT_EQ(log.Count("CATCH2 "), 0);
    // It goes to the cloud as the game writes its record now, a line an element.
    EXPECT_THAT(
        *saveLoad->ReadSave(2),
        testing::MatchesRegex("<\\?xml [^\r]*\n<SaveDataV2 [^\r]*\n  <marbles>17</marbles>\n[^\r]*</SaveDataV2>\n"));

    EXPECT_FALSE(exists(device.Data() / "save2.xml") || exists(device.Data() / "save4.xml"));
    EXPECT_EQ(JackpotsIn(device.SaveFile(4)), 2);
    EXPECT_EQ(JackpotsIn(device.SaveFile("save4.xml.old1")), 1);
    // Converting is no repair.
    globalControl->SaveData();
    EXPECT_FALSE(exists(device.SaveFile("save2.xml.damaged1")));
}

TEST(FallbackFolder, IsNotSearchedForAnOldVersionsFiles) {
    // The working folder of a game that had no usable data folder, with files of the user's own by those names.
    const TemporaryFolder folder;
    const std::pair<std::string, std::string> theirs[] = {
        {"save1.xml", "<notes>the first draft</notes>\n"},
        {"defaultSave.xml", "<DefaultSave><defaultSave>4</defaultSave></DefaultSave>"},
    };
    for (const auto& [name, text] : theirs) WriteFile(folder.Path() / name, text);

    // Made without a Device, to say that the data folder is only a fallback.
    Session session({.data = folder.Path(), .dataIsFallback = true});
    ASSERT_TRUE(session.Boot());
    globalControl->SaveData();
    session.Close();

    for (const auto& [name, text] : theirs) EXPECT_EQ(ReadFile(folder.Path() / name), text) << name;
    EXPECT_EQ(globalControl->jackpots, 0);
    std::vector<std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "Saves")) {
        saves.push_back(entry.path().filename());
    }
    // Exactly the game's own two files: an .old1 or .damaged1 would mean that the user's files had
    // been taken for saves.
    EXPECT_THAT(saves, testing::UnorderedElementsAre("save1.xml", "defaultSave.xml"));
}

TEST_F(SaveFiles, OfTheGamesOwnAreNeverKeptAsRepaired) {
    for (const Build build : {Build::phone, Build::store}) {
        SCOPED_TRACE(int(build));
        const TemporaryFolder store;
        Device player;
        player.build = build;
        player.clients = [&] { return FolderClients({}, store.Path()); };
        player.Start();
        ASSERT_TRUE(player->Enter("SQD", 2));
        player->PlayRandomly(20);
        // Unlocked out of the list's order, which the next load puts right.
        for (const char* code : {"SNW", "MTO", "BAT"}) globalControl->UnlockMinigame(code);
        globalControl->marbles = 1500;
        globalControl->slotsProgress = 0.3f;
        globalControl->pachinkoHole = {1.25f, -2.5f};
        globalControl->SaveData();
        // Each start loads the last save and writes it again. If the load took anything the game
        // itself writes, such as a rounded float or the reordered unlocks, for damage, a damaged
        // copy would be left behind.
        for (int start = 0; start < 2; ++start) {
            player.Start();
            globalControl->SaveData();
        }
        // A store build keeps its profiles in the store client's folder, the others in the data
        // folder.
        const std::filesystem::path folder = build == Build::store ? store.Path() : player.Data() / "Saves";
        EXPECT_FALSE(exists(folder / "save1.xml.damaged1"));
        EXPECT_EQ(log.Count("The repaired"), 0);
    }
}

TEST_F(SaveFiles, ThatCannotBeReadAreSetAside) {
    // Two rounds, as the second file set aside must get the next number and not replace the first.
    // After each start a readable new profile lies in the old place.
    for (const char* damage : {"first", "second"}) {
        WriteFile(device.SaveFile(1), damage);
        WriteFile(device.SaveFile("defaultSave.xml"), damage);
        device.Start();
        EXPECT_EQ(JackpotsIn(device.SaveFile(1)), 0);
    }
    EXPECT_EQ(ReadFile(device.SaveFile("save1.xml.unreadable1")), "first");
    EXPECT_EQ(ReadFile(device.SaveFile("save1.xml.unreadable2")), "second");
    EXPECT_EQ(ReadFile(device.SaveFile("defaultSave.xml.unreadable2")), "second");
    EXPECT_EQ(log.Count("Data is NULL, reset save"), 2);
}

TEST_F(SaveFiles, ThatCouldNotBeSetAsideAreStillNotOverwritten) {
    device.files = &files;
    device.Start();
    // Whichever of the load's operations fail, and for however long.
    for (int n = 0; n < 12; ++n) {
        for (const int howMany : {1, 1000}) {
            WriteFile(device.SaveFile(2), "damaged");
            // Removed so that every pass expects the same name, number 1.
            std::filesystem::remove(device.SaveFile("save2.xml.unreadable1"));
            files.FailFrom(n, howMany);
            device.Switch(2);
            files.Heal();
            // The disk works again by now. If the load failed to move the damaged file away, this
            // save has to do so before it writes, or the only copy would be gone.
            globalControl->SaveData();
            EXPECT_EQ(ReadFile(device.SaveFile("save2.xml.unreadable1")), "damaged") << n << ", " << howMany;
        }
    }
}

// Operation n fails either alone, or with all that follow it until the next start, as when the power goes.
TEST_F(SaveFiles, HoldTheOldOrTheNewProfileWhicheverOperationFails) {
    for (const Build build : {Build::phone, Build::store}) {
        for (const int howMany : {1, 1'000'000}) {
            int n = 0;
            // Goes on until a pass ends before reaching operation n, so each operation of a load
            // and a save has had its turn to fail.
            for (bool failed = true; failed; ++n) {
                SCOPED_TRACE(testing::Message() << "build " << int(build) << ", " << howMany << " from " << n);
                Device victim;
                victim.build = build;
                victim.clients = [&] { return FolderClients({}, victim.Data() / "store"); };
                std::filesystem::create_directory(victim.Data() / "store");
                victim.Start();
                victim.Play(2, 10);

                victim.files = &files;
                files.Heal();
                // Launch() and not Start(), so that the load is still to come and its operations
                // can fail as well. FailFrom() then counts from here.
                victim.Launch();
                files.FailFrom(n, howMany);
                ASSERT_TRUE(victim->WaitFor([] { return globalControl->initialDataLoaded; }));
                // One failed operation must not cost the load its 10 jackpots. When all later ones
                // fail too, the old profile may be out of reach for this session, but it must
                // still be on the disk.
                ASSERT_TRUE(howMany > 1 || globalControl->jackpots == 10);
                globalControl->jackpots = 11;
                globalControl->SaveData();
                // The icon is a promise to the player: once it shows, the next start must have the
                // 11 jackpots. Without it both 10 and 11 are right, as the failure may come after
                // the new file is in place.
                const bool confirmed = savingIconsController->SavingShown();
                failed = files.HasFailed();

                victim.files = nullptr;
                victim.Start();
                ASSERT_EQ(globalControl->GetProfile(), 2);
                ASSERT_THAT(globalControl->jackpots, AnyOf(confirmed ? 11 : 10, 11));
            }
            // Guards the loop itself: if the game went round `files`, it would end at once and
            // prove nothing.
            EXPECT_GT(n, 10);
        }
    }
}

TEST_F(SaveFiles, AFailedWriteIsLoggedShownAndNotUploaded) {
    const TemporaryFolder cloud;
    device.files = &files;
    device.clients = [&] { return FolderClients(cloud.Path()); };
    device.Start();
    // The plus turns each lambda into a plain function pointer, which gives both the one type that
    // the list needs.
    for (const auto& save : {+[] { globalControl->SaveData(); }, +[] { globalControl->ResetData(); }}) {
        files.FailFrom(0);
        save();
        files.Heal();
        EXPECT_FALSE(savingIconsController->SavingShown());
        EXPECT_TRUE(savingIconsController->SavingFailedShown());
        // The icon has to go before the next round, or that round would see this one's.
        ASSERT_TRUE(device->WaitFor([] { return !savingIconsController->SavingFailedShown(); }));
    }
    EXPECT_EQ(log.Count("Could not write save1.xml"), 2);
    // Gives an upload the time to happen, so that an empty folder means none was made.
    device.Settle();
    EXPECT_TRUE(std::filesystem::is_empty(cloud.Path()));
}

TEST_F(SaveFiles, EachSaveThatFailsIsShownAndPlayGoesOn) {
    device.Start();
    // Leaves 3 jackpots on the disk while it can still be written, for the last check.
    device.Play(1, 3);
    ReadOnlyFiles readOnly;
    device.files = &readOnly;
    Session& game = device.Start();
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.Enter("SQD", 1));
    for (int loss = 0; loss < 3; ++loss) {
        SCOPED_TRACE(loss);
        // Losing the focus pauses the game and saves it, so each pass brings a failed save of its
        // own.
        game.SetFocus(false);
        ASSERT_TRUE(pauseController->paused);
        EXPECT_TRUE(savingIconsController->SavingFailedShown());
        EXPECT_FALSE(savingIconsController->SavingShown());
        game.SetFocus(true);
        game.Wait(0.5f);
        game.Press(Button::accept);
        ASSERT_TRUE(game.WaitFor([] { return !pauseController->paused; }));
        ASSERT_TRUE(game.WaitFor([] { return !savingIconsController->SavingFailedShown(); }));
        EXPECT_EQ(Scenes::Get().ActiveName(), "SQD");
    }
    // A failure while the last one is on show shows anew.
    globalControl->SaveData();
    game.Wait(2);
    globalControl->SaveData();
    // Four seconds after the first failure the icon is still there, because the second one started
    // its time afresh.
    game.Wait(2);
    EXPECT_TRUE(savingIconsController->SavingFailedShown());
    EXPECT_EQ(JackpotsIn(device.SaveFile(1)), 3);
}

// None of these numbers names a profile, so each falls back to the first, and a negative count of
// saves becomes 0.
TEST_F(SaveFiles, ThePointerNamesAProfileWhateverItHolds) {
    for (const char* profile : {"0", "10", "-1"}) {
        WriteFile(device.SaveFile("defaultSave.xml"),
                  fmt::format("<DefaultSave><defaultSave>{}</defaultSave><timesSaved>-5</timesSaved></DefaultSave>",
                              profile));
        device.Start();
        EXPECT_EQ(globalControl->GetProfile(), 1);
        EXPECT_EQ(globalControl->timesSaved, 0);
    }
}

TEST_F(SaveFiles, TheLegacyProfileIsTakenOverOnceEvenWhenTheCloudAsksFirst) {
    const TemporaryFolder cloud;
    // What the cloud holds is a count of saves, a separator and the profile's text.
    WriteFile(cloud.Path() / "save0", "0-timesSaved-" + ProfileText(1, 1));
    device.clients = [&] { return FolderClients(cloud.Path()); };
    device.Launch();
    // The key must be there before the data is loaded, hence Launch() above and the wait below.
    Preferences::Get().SetInt(pref::kLegacyProfile, 7);
    ASSERT_TRUE(device->WaitFor([] { return globalControl->initialDataLoaded; }));
    EXPECT_THAT(playCloudDataManager->log, HasSubstr("localIsNewer-"));
    EXPECT_EQ(globalControl->GetProfile(), 7);
    // The key is deleted once it is used, so a later start does not override the player's own
    // choice of profile.
    EXPECT_FALSE(Preferences::Get().HasKey(pref::kLegacyProfile));
}

}  // namespace
}  // namespace zomilo
