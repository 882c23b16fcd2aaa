/*
 * Checks how the audio service shares a fixed pool of sources between music and sounds, and which
 * volume each ends up with. The tests keep references to sources and compare addresses to see
 * which one was reused. Music is heard at 0.8 of the volume asked for, and the player's setting
 * multiplies that as a square. Fades, pauses and the handover from intro to loop are stepped
 * through frame by frame in a booted session.
 */
#include "shell/global_audio.h"
#include "shell_fixture.h"

namespace zomilo {
namespace {

using testing::ElementsAre;

const Sound kEffect{"shell/sounds/accept"};
const Sound kTune{"shell/music/menu-loop"};

class AudioService : public ShellFixture {
  protected:
    // The menu has music of its own after the boot. It is cleared so that the pool and the lists
    // of what is playing hold just what a test puts there.
    void SetUp() override {
        Boot();
        globalAudio->StopAll();
        globalAudio->ClearMusic();
    }
};

TEST_F(AudioService, EachSettingReachesItsOwnKindOnASquareCurveAndEndsItsMute) {
    const AudioSource& music = globalAudio->PlayMusic(kTune, 0.6f);
    const AudioSource& sound = globalAudio->Play(kEffect, 0.8f, 1, -1);
    // 0.6 * 0.8 = 0.48 at the full setting. A pan to the far left is held back to -0.9.
    EXPECT_FLOAT_EQ(music.Volume(), 0.48f);
    EXPECT_FLOAT_EQ(sound.Pan(), -0.9f);

    globalAudio->UpdateSoundsVolumeTo(50);
    // Half the setting is a quarter of the volume: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(sound.Volume(), 0.2f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.48f);

    globalAudio->MuteMusic();
    const AudioSource& later = globalAudio->PlayMusic(kTune);
    // Music that starts during the mute has to be silent as well. The new setting then ends the
    // mute without a separate call.
    EXPECT_EQ(music.Volume() + later.Volume(), 0);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.2f);
    globalAudio->UpdateMusicVolumeTo(80);
    EXPECT_FLOAT_EQ(later.Volume(), 0.8f * 0.64f);
}

TEST_F(AudioService, AFullPoolCutsASoundOffAndMusicOnlyAsTheLastResort) {
    const AudioSource& music = globalAudio->PlayMusic(kTune);
    const AudioSource& firstSound = globalAudio->Play(kEffect);
    // Music and one sound are already playing, so counting from 2 fills the pool exactly. A sound
    // of low priority is then turned away, while an ordinary one takes the source of the oldest
    // sound.
    for (int i = 2; i < GlobalAudio::kSourceCount; ++i) ASSERT_TRUE(globalAudio->PlayLowPriority(kEffect));
    EXPECT_EQ(globalAudio->PlayLowPriority(kEffect), nullptr);
    EXPECT_EQ(&globalAudio->Play(kEffect), &firstSound);

    // One source less than the pool holds, as the first tune still has its own. Now there is
    // nothing but music to cut off, so the oldest tune gives way and an error is logged.
    for (int i = 1; i < GlobalAudio::kSourceCount; ++i) globalAudio->PlayMusic(kTune);
    EXPECT_EQ(&globalAudio->Play(kEffect), &music);
    expectedErrors = 1;
}

TEST_F(AudioService, TheMenusSoundsLeaveWhatIsPausedAlone) {
    const AudioSource& held = globalAudio->Play(kTune);
    session->Wait(1);
    pauseController->paused = true;
    globalAudio->PauseAll();
    const AudioSource& click = globalAudio->Play(kEffect);
    EXPECT_NE(&click, &held);
    // While paused, a second click takes over the source of the first and not one that is held.
    EXPECT_EQ(&globalAudio->Play(kEffect), &click);

    session->Wait(1);
    globalAudio->UnpauseAll();
    EXPECT_TRUE(held.IsPlaying());
    EXPECT_NEAR(held.Seconds(), 1, kAFrame);

    globalAudio->PauseAll();
    // Forgetting what was paused means that the next unpause has nothing to resume.
    globalAudio->ResetPaused();
    globalAudio->UnpauseAll();
    EXPECT_FALSE(held.IsPlaying());
}

TEST_F(AudioService, ASoundFadesOverItsLastTenthAndMusicDoesNot) {
    const Sound clip{"shell/music/menu-intro"};
    const AudioSource& sound = globalAudio->Play(clip);
    const AudioSource& music = globalAudio->PlayMusic(clip);
    EXPECT_NEAR(SecondsUntil([&] { return sound.Volume() < 1; }), 0.9f * clip.Seconds(), 2 * kAFrame);
    std::vector<float> volumes;
    for (int frame = 0; frame < 5; ++frame, session->Step()) volumes.push_back(sound.Volume());
    // The first value is from the frame that ended the wait. From there the volume falls by a
    // quarter in each frame, and passes 0.01 before it reaches zero.
    EXPECT_THAT(volumes, ElementsAre(0.75f, 0.5f, 0.25f, 0.01f, 0));
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
}

TEST_F(AudioService, AFadeRunsInGameTimeUntilSilenceOrOtherMusic) {
    AudioSource& first = globalAudio->PlayMusic(kTune);
    globalAudio->FadeMusic(&first, 1);
    session->Wait(0.5f);
    Time::SetScale(0);
    session->Wait(1);
    Time::SetScale(1);
    AudioSource& second = globalAudio->PlayMusic(kTune);
    session->Wait(1);
    // Half of a one-second fade leaves 0.8 * 0.5 = 0.4. The second at time scale zero adds
    // nothing, and the second tune stops the fade there.
    EXPECT_NEAR(first.Volume(), 0.4f, 0.02f);

    globalAudio->FadeMusic(&second, 0.5f);
    EXPECT_NEAR(SecondsUntil([&] { return second.Volume() == 0; }), 0.5f, kAFrame);
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioService, TheMenuIntroHandsOverToItsLoopWhichSwingsAfterTheFirstEnding) {
    for (const auto& [storyLevel, music] : {std::pair{1, "menu"}, {2, "swing"}}) {
        SCOPED_TRACE(music);
        const std::string intro = fmt::format("shell/music/{}-intro", music);
        const std::string loop = fmt::format("shell/music/{}-loop", music);
        globalControl->storyLevel = storyLevel;
        globalAudio->PlayMainMenuMusicWithIntro();
        EXPECT_NEAR(SecondsUntil([&] { return Playing(intro).empty(); }), 7.537f, kAFrame);
        // The loop may start one frame after the intro has ended.
        session->Step();
        ASSERT_EQ(Playing(loop).size(), 1u);
        EXPECT_TRUE(Playing(loop)[0].loop);
        EXPECT_FLOAT_EQ(Playing(loop)[0].volume, 0.48f);
        globalAudio->ClearMusic();
    }
}

TEST_F(AudioService, AClearedIntroIsNotFollowedByItsLoop) {
    globalAudio->PlayMainMenuMusicWithIntro();
    globalAudio->ClearMusic();
    session->Step(2);
    EXPECT_TRUE(Playing(kTune.Name()).empty());
}

}  // namespace
}  // namespace zomilo
