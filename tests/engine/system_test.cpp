#include "engine/stage.h"
#include "platform/mixer.h"

namespace zomilo {
namespace {

TEST(Input, APressOrTouchShorterThanAFrameIsStillSeen) {
    Stage stage;
    Input& input = Input::Get();
    input.BindAxis("Accept", {Control::space, Control::padAccept});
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

    input.PutFinger(9000, {4, 4});
    stage.Step();
    EXPECT_EQ(input.Touches().back().fingerId, 0);
}

TEST(Preferences, AreWrittenWholeOrNotAtAll) {
    struct FullDisk final : FileSystem {
        bool Write(const Path& file, std::string_view bytes) override {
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

    const std::string whole = *files.Read(file);
    for (const std::string& damaged : {whole.substr(0, 9), "a b\n" + whole, std::string(9, '\0')}) {
        files.Write(file, damaged);
        EXPECT_FALSE(Preferences(files, file).HasKey("volume")) << damaged;
    }
}

TEST(AudioSource, FollowsTheFramesAndIsMixedWithItsPanAndPitch) {
    Stage stage;
    const Sound track{"runs/tracks/03"};
    auto& source = stage.Spawn().Add<AudioSource>();
    source.SetClip(track);
    source.SetPan(-3);
    source.pitch = 2;
    source.Play();
    Time::SetScale(0);
    stage.Step(60);
    EXPECT_EQ(source.Seconds(), 2);

    Mixer mixer;
    const auto loudness = [&] {
        std::vector<float> out(2 * Mixer::kFrequency / 4);
        mixer.Update(Audio::Get().Voices());
        mixer.Mix(out);
        Vec2 peak{};
        for (size_t i = 1000; i < out.size(); i += 2) peak = glm::max(peak, glm::abs(Vec2{out[i], out[i + 1]}));
        return peak;
    };
    const Vec2 playing = loudness();
    EXPECT_TRUE(playing.x > 0.05f && playing.y == 0);

    source.Pause();
    stage.Step(60);
    EXPECT_EQ(std::tuple(source.IsPlaying(), source.Seconds(), loudness()), std::tuple(false, 2.0f, Vec2{}));
    source.UnPause();
    stage.Step(300);
    EXPECT_EQ(std::pair(source.IsPlaying(), source.TimeSamples()), std::pair(false, 0));
}

}  // namespace
}  // namespace zomilo
