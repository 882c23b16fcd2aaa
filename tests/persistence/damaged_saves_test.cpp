// Loads thousands of randomly damaged saves. Most telling under the sanitizers.

#include <gmock/gmock.h>

#include "core/value_text.h"
#include "persistence/device.h"

namespace zomilo {
namespace {

// Damages a valid save text at random, hands it to the running game and checks that the resulting
// state is still in range. Mutator makes the damage, IsPlayable judges the loaded state, and the
// DamagedSaves fixture joins them around a simulated device. The tests put the damaged text in the
// device's own folder, in the store's folder or in the cloud slots. Build and clients are set
// before the device starts, and globalControl is used only after that.
class Mutator {
  public:
    // Mostly damage that leaves the document readable, so that it reaches the repair.
    std::string Mutate(std::string text) {
        // Erasing can use up the whole text, and an empty one has no valid index for the next
        // round, so the loop ends early.
        for (int left = random_.Int(1, 6); left > 0 && !text.empty(); --left) {
            // Half of it hits the first members, which are few and all different.
            const std::size_t at = Below(Below(2) ? text.size() : std::min<std::size_t>(text.size(), 1200));
            // Of sixteen equally likely values, one overwrites a byte, one erases, one inserts,
            // two drop a line and the other eleven change a digit.
            switch (random_.Int(0, 16)) {
                case 0: text[at] = char(Below(256)); break;
                case 1: text.erase(at, Below(2) ? Below(60) : text.npos); break;
                case 2: text.insert(at, Token()); break;
                case 3:
                case 4: EraseLine(text, at); break;
                default: ReplaceNumber(text, at);
            }
        }
        return text;
    }

  private:
    // The limit itself must stay excluded, because results index the text and kTokens directly.
    std::size_t Below(std::size_t limit) { return std::size_t(random_.Int(0, int(limit))); }

    const char* Token() {
        static constexpr const char* kTokens[] = {
            "0",           "5",          "10",   "-1",   "999", "1000",         "99999", "2147483647",
            "-2147483648", "2147483648", "1e39", "NaN",  "INF", "0.5",          "",      ",",
            "_",           "1,1,1",      "x",    "&#0;", "<a>", "-timesSaved-",
        };
        // Two draws in three take one of the first nine tokens, which are whole numbers that fit a
        // 32-bit int. The third draws from the whole table, malformed entries included.
        return kTokens[Below(Below(3) ? 9 : std::size(kTokens))];
    }

    // Drops the line after the one that holds the position: "a\nb\nc" at 0 becomes "a\nc". On the
    // last line nothing happens, and when the next line is the last, the erase runs to the end of
    // the text.
    static void EraseLine(std::string& text, std::size_t at) {
        const std::size_t start = text.find('\n', at);
        if (start != text.npos) text.erase(start, text.find('\n', start + 1) - start);
    }

    // Swaps a single digit, not the whole number, so 15 hit at its 1 by the token 999 becomes
    // 9995.
    void ReplaceNumber(std::string& text, std::size_t at) {
        const std::size_t digit = text.find_first_of("0123456789", at);
        if (digit != text.npos) text.replace(digit, 1, Token());
    }

    // The fixed seed repeats the same damage on each run, and each test begins the sequence afresh
    // with its own fixture.
    Generator random_{7};
};

// Everything with which the game indexes a table or ends a loop.
bool IsPlayable(const GlobalControl& state) {
    // Both ends are allowed. Single values are wrapped in arrays below so that this one check
    // serves them too.
    const auto within = [](const auto& values, int low, int high) {
        return std::ranges::all_of(values, [=](auto value) { return value >= low && value <= high; });
    };
    const auto each = [&](const auto& tables, int high) {
        return std::ranges::all_of(tables, [&](const auto& values) { return within(values, 0, high); });
    };
    return IsProfile(state.GetProfile()) && within(std::array{state.storyLevel, state.gameLevel.GetLevel()}, 0, 3) &&
           within(std::array{state.pachinkoDesign}, 1, 4) && within(std::array{state.slotsProgress}, 0, 1) &&
           within(std::array{state.playtime, state.timesSaved}, 0, 3599940) &&
           within(std::array{state.marbles}, 0, 999) && within(std::array{state.CompletionPercent()}, 0, 100) &&
           within(std::array{state.goldenMarbles, state.jackpots}, 0, 1 << 30) &&
           within(state.recentCinematics, 0, 4) && within(state.trackPieces, 0, 2) &&
           within(state.minigamesPieces, 0, 4) && each(state.skinsDictionary, 9) && each(state.minigamesScores, 999) &&
           each(std::array{state.MIXscores, state.MAXscores}, 999) &&
           std::ranges::all_of(state.unlockedMinigames, PerMinigame<int>::contains);
}

class DamagedSaves : public testing::Test {
  protected:
    // Returns how many of the files were loaded and not set aside.
    int LoadMutations(const std::filesystem::path& folder, const std::string& original, int count) {
        const std::filesystem::path aside = folder / "save1.xml.unreadable1";
        int loaded = 0;
        for (int i = 0; i < count && !HasFailure(); ++i) {
            const std::string damaged = mutator.Mutate(original);
            WriteFile(folder / "save1.xml", damaged);
            globalControl->LoadData();
            EXPECT_TRUE(IsPlayable(*globalControl)) << damaged;
            // remove returns false when there was no file set aside, which counts as loaded. It
            // also clears the name for the next round.
            loaded += !std::filesystem::remove(aside);
        }
        return loaded;
    }

    // Members are destroyed in reverse order, so the device goes before the remote folder and the
    // log.
    CapturedLog log;
    TemporaryFolder remote;
    Device device;
    Mutator mutator;
};

TEST_F(DamagedSaves, OnTheDeviceLoadIntoAPlayableState) {
    device.Start();
    const int loaded = LoadMutations(device.Data() / "Saves", ProfileText(1, 5), 3000);
    // Both outcomes must be common: of 3000 files more than 1000 load and more than 500 are set
    // aside.
    EXPECT_THAT(loaded, testing::AllOf(testing::Gt(1000), testing::Lt(2500)));
}

// A profile's file with its unlocked minigames in one order, which a load sets anew and later unlocks append to.
std::string InOneOrder(const std::string& text) {
    std::optional<SaveDataV2> record = ProfileFromXml(text);
    // Text that does not parse is compared exactly as it stands.
    if (!record) return text;
    std::vector<std::string> codes = LoadStringList(record->unlockedMinigames.value_or(""));
    std::ranges::sort(codes);
    record->unlockedMinigames = StringListToString(codes);
    return ToXml(ToDocument(*record));
}

// What the game writes of any of them reads back as written, and a file that the game did not write as it is kept
// beside its new version once.
TEST_F(DamagedSaves, OnceSavedReadBackAsWrittenAndAreKeptOnce) {
    device.Start();
    const std::filesystem::path folder = device.Data() / "Saves";
    const std::string original = ProfileText(1, 5);
    int kept = 0;
    for (int i = 0; i < 400 && !HasFailure(); ++i) {
        const std::string damaged = mutator.Mutate(original);
        WriteFile(folder / "save1.xml", damaged);
        globalControl->LoadData();
        globalControl->SaveData();
        const std::string written = ReadFile(folder / "save1.xml");
        // The second load and save start from the game's own output, so they must change nothing
        // and keep no further copy.
        globalControl->LoadData();
        globalControl->SaveData();
        EXPECT_EQ(InOneOrder(ReadFile(folder / "save1.xml")), InOneOrder(written)) << damaged;

        const bool unreadable = std::filesystem::remove(folder / "save1.xml.unreadable1");
        const std::optional<std::string> copy = FileSystem().Read(folder / "save1.xml.damaged1");
        // Having no copy is fine. A copy must hold the exact damaged bytes, and is ruled out if
        // the file was set aside as unreadable or was written back unchanged.
        EXPECT_TRUE(!copy || (*copy == damaged && !unreadable && damaged != written)) << damaged;
        EXPECT_FALSE(std::filesystem::exists(folder / "save1.xml.damaged2")) << damaged;
        kept += std::filesystem::remove(folder / "save1.xml.damaged1");
    }
    // Without this minimum, the check on the copy could pass by never finding one.
    EXPECT_GT(kept, 100);
}

TEST_F(DamagedSaves, InTheStoreLoadIntoAPlayableState) {
    device.build = Build::store;
    device.clients = [&] { return FolderClients({}, remote.Path()); };
    device.Start();
    EXPECT_GT(LoadMutations(remote.Path(), ToBinary(*FromXml(ProfileText(1, 5)).value), 1000), 0);
}

TEST_F(DamagedSaves, InTheCloudNeverReplaceAFileWithSomethingUnreadable) {
    constexpr int kStarts = 300;
    device.clients = [&] { return FolderClients(remote.Path()); };
    const std::string original = ProfileText(1, 5);
    for (int start = 0; start < kStarts && !HasFailure(); ++start) {
        // The cloud's counter starts at 900 against 1 on the device, before either text is
        // damaged.
        WriteFile(remote.Path() / SlotName(0), mutator.Mutate("900-timesSaved-" + original));
        WriteFile(device.SaveFile("defaultSave.xml"), mutator.Mutate(ToXml(ToDocument(DefaultSave{1, 1}))));
        for (int profile = 1; profile <= 9; ++profile) {
            WriteFile(remote.Path() / SlotName(profile), mutator.Mutate(original));
            // The device's profiles stay intact, so unreadable data found there after the start
            // cannot come from this setup.
            WriteFile(device.SaveFile(profile), original);
        }
        device.Start();
        for (int profile = 1; profile <= 9; ++profile) {
            device.Switch(profile);
            EXPECT_TRUE(IsPlayable(*globalControl)) << ReadFile(device.SaveFile(profile));
        }
    }
    EXPECT_EQ(log.Count("Data is NULL"), 0);
    // A third of the starts at least must have got as far as the merge.
    EXPECT_GT(log.Count("zmo- GooglepLay loadFromCloud"), kStarts + 9 * kStarts / 3);
}

}  // namespace
}  // namespace zomilo
