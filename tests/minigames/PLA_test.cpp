/*
 * Finds the audio sources of PLA by the clip they are playing, then checks who sets their pan and
 * whether a reset cancels a charging shot.
 */
#include <gtest/gtest.h>

#include "minigames/common/pattern.h"
#include "playtest/session.h"

namespace zomilo {
namespace {

// Null when no source plays the clip at this moment; a source that has stopped does not count.
AudioSource* SourcePlaying(Sound clip) {
    for (const auto& component : globalAudio->object().Components()) {
        auto* source = dynamic_cast<AudioSource*>(component.get());
        if (source && source->IsPlaying() && source->Clip() == clip) return source;
    }
    return nullptr;
}

TEST(PLA, TheDishAndTheMissilesPanASourceOnlyWhileItPlaysTheirSound) {
    // An odd value that the game is not expected to set itself, so any change shows that the game
    // wrote the pan.
    constexpr float kForeignPan = -0.987f;
    for (const Sound clip : {Sound{"minigames/PLA/launch"}, Sound{"minigames/PLA/charge"}}) {
        Session session;
        ASSERT_TRUE(session.Enter("PLA", 0));
        ASSERT_TRUE(session.WaitFor([&] { return SourcePlaying(clip) != nullptr; }, 30));
        AudioSource& source = *SourcePlaying(clip);
        source.SetPan(kForeignPan);
        session.Step();
        EXPECT_NE(source.Pan(), kForeignPan) << clip.Name();

        // The same source now plays another sound, so the pan must stay untouched for three
        // frames.
        source.SetClip(Sound{"minigames/PLA/sting"});
        source.Play();
        source.SetPan(kForeignPan);
        session.Step(3);
        EXPECT_EQ(source.Pan(), kForeignPan) << clip.Name();
    }
}

TEST(PLA, AResetCallsOffTheShotThatIsCharging) {
    Session session;
    ASSERT_TRUE(session.Enter("PLA", 0));
    ASSERT_TRUE(session.WaitFor([] { return SourcePlaying(Sound{"minigames/PLA/charge"}) != nullptr; }, 30));
    Scenes::Get().ActiveRoot().FindInChildren<Reset>()->DoReset();
    const Collider& beam = FindByName("Burn")->Get<Collider>();
    // This wait has to time out: neither the beam nor its sound may come within three seconds.
    EXPECT_FALSE(session.WaitFor([&] { return beam.Running() || SourcePlaying(Sound{"minigames/PLA/shoot"}); }, 3));
    // A later shot proves that the reset did not silence the beam for good.
    EXPECT_TRUE(session.WaitFor([&] { return beam.Running(); }, 30));
}

}  // namespace
}  // namespace zomilo
