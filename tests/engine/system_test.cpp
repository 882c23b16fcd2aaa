/*
 * Drives input, preferences and audio through their public calls and compares what can be read
 * back. The input and audio cases build a Stage, whose constructor already runs one frame, and
 * step it further. The preference cases need just a FileSystem and a temporary folder, and end by
 * opening a fresh store on the same file, so that the value comes from the disk.
 */
#include "engine/stage.h"
#include "platform/mixer.h"

namespace zomilo {
namespace {

TEST(Input, APressOrTouchShorterThanAFrameIsStillSeen) {
    Stage stage;
    Input& input = Input::Get();
    input.BindAxis("Accept", {Control::space, Control::padAccept});
    // Press and release both arrive before the step, so the release is held back a frame: the
    // first step reads 1, the second reports Released.
    input.Set(Control::space, 1);
    input.Set(Control::space, 0);
    input.PutFinger(7001, {1, 1});
    input.PutFinger(42, {2, 2});
    input.LiftFinger(7001, {3, 3});

    stage.Step();
    EXPECT_EQ(input.AxisRaw("Accept"), 1);
    ASSERT_EQ(input.Touches().size(), 2);
    EXPECT_EQ(std::pair(input.Touches()[0].phase, input.Touches()[1].fingerId), std::pair(Touch::Phase::began, 1));
    stage.Step();
    EXPECT_TRUE(input.Released(Control::space));
    EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::ended);

    // Finger ids are not the device's numbers: 7001 was 0 and 42 is 1. Lifting 7001 frees 0 for
    // 9000, which still comes last in the list.
    input.PutFinger(9000, {4, 4});
    stage.Step();
    EXPECT_EQ(input.Touches().back().fingerId, 0);
}

TEST(Preferences, AreWrittenWholeOrNotAtAll) {
    struct FullDisk final : FileSystem {
        bool Write(const Path& file, std::string_view bytes) override {
            // Five bytes reach the disk before the failure, so -40 survives only if they do not
            // land in the store itself.
            FileSystem::Write(file, bytes.substr(0, 5));
            return false;
        }
    } fullDisk;
    FileSystem files;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "new" / "store";
    const auto write = [&](FileSystem& disk, int volume) {
        Preferences store(disk, file);
        store.SetInt("volume", volume);
        store.SaveChanges();
    };

    write(files, -40);
    write(fullDisk, 7);
    EXPECT_EQ(Preferences(files, file).GetInt("volume"), -40);
}

TEST(Preferences, KeepEachLineThatReadsAndTheDamagedFileOnce) {
    FileSystem files;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "store";
    const auto aside = [&](int number) { return folder.Path() / fmt::format("store.damaged{}", number); };
    // Each text is paired with the volume to be read from it. 2147483648 is one more than a 32-bit
    // int holds; that line is dropped while the -40 before it stays.
    const std::pair<std::string, int> stores[] = {
        {"buttons 0\nvolume -40\n(end)\n", -40},
        {"buttons 0\nvolume -4", 0},  // cut short in the line, which may have lost a digit
        {"volume -40\nbutt", -40},
        {"a b\nmusic 1e2\nvolume -40\nsounds 2147483648\nrotation\n(end)\n", -40},
        {"volume -40 1\n(end)\n", 0},
        {std::string(9, '\0'), 0},
    };
    for (const auto& [text, volume] : stores) {
        SCOPED_TRACE(testing::PrintToString(text));
        ASSERT_TRUE(files.WriteAtomically(file, text));
        const bool whole = text.ends_with("(end)\n") && text.starts_with("buttons");
        // The first round sets a damaged file aside and saves a whole one; the second must find
        // nothing to set aside, hence no number 2.
        for (int start = 0; start < 2; ++start) {
            Preferences store(files, file);
            EXPECT_EQ(store.GetInt("volume"), volume);
            store.SetInt("start", start);
            store.SaveChanges();
        }
        EXPECT_EQ(files.Read(aside(1)), whole ? std::nullopt : std::optional(text));
        EXPECT_FALSE(std::filesystem::exists(aside(2)));
        EXPECT_EQ(Preferences(files, file).GetInt("volume"), volume);
        std::filesystem::remove(aside(1));
    }

    // What cannot be read at all is moved aside whole.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    {
        Preferences store(files, file);
        store.SetInt("volume", 3);
        store.SaveChanges();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "store.unreadable1"));
    EXPECT_EQ(Preferences(files, file).GetInt("volume"), 3);
}

TEST(AudioSource, FollowsTheFramesAndIsMixedWithItsPanAndPitch) {
    Stage stage;
    const Sound track{"runs/tracks/03"};
    auto& source = stage.Spawn().Add<AudioSource>();
    source.SetClip(track);
    source.SetPan(-3);
    source.pitch = 2;
    source.Play();
    // Stopped game time does not stop sound: 60 frames are one second, which pitch 2 makes 2
    // seconds of the track.
    Time::SetScale(0);
    stage.Step(60);
    EXPECT_EQ(source.Seconds(), 2);

    Mixer mixer;
    const auto loudness = [&] {
        std::vector<float> out(2 * Mixer::kFrequency / 4);
        mixer.Update(Audio::Get().Voices());
        mixer.Mix(out);
        Vec2 peak{};
        // Samples alternate left and right; the first 500 pairs do not count towards the peak.
        for (size_t i = 1000; i < out.size(); i += 2) peak = glm::max(peak, glm::abs(Vec2{out[i], out[i + 1]}));
        return peak;
    };
    const Vec2 playing = loudness();
    EXPECT_TRUE(playing.x > 0.05f && playing.y == 0);

    source.Pause();
    stage.Step(60);
    EXPECT_EQ(std::tuple(source.IsPlaying(), source.Seconds(), loudness()), std::tuple(false, 2.0f, Vec2{}));
    source.UnPause();
    // These 300 frames add 10 seconds at pitch 2, which runs past the end and puts the position
    // back to 0.
    stage.Step(300);
    EXPECT_EQ(std::pair(source.IsPlaying(), source.TimeSamples()), std::pair(false, 0));
}

}  // namespace
}  // namespace zomilo
