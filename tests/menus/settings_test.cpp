/*
 * Drives the settings menus through a scripted player and checks, after each choice, what the
 * screen shows against what the preferences, the display and the playing music hold. The fixture's
 * static helpers read live controllers and sounds, while the two Open helpers leave the player
 * inside a given menu. Restart is what separates a value that is merely in effect from one that
 * was saved, so several tests end with it.
 */
#include "menu_test.h"
#include "persistence/preference_keys.h"
#include "shell/on_screen_button.h"

namespace zomilo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

using Hub = SETController;
using ScreenMenu = SET_ScreenController;
using Volumes = SET_VolumeController;

class Settings : public MenuTest {
  protected:
    static int Stored(const char* key) { return Preferences::Get().GetInt(key); }
    // at(0) throws when no such sound plays, so a level of 0 means the music still runs, silently.
    static float MusicLevel() { return Playing("shell/music").at(0).volume; }
    static std::string MusicShown() { return Find<SET_MusicVolumeController>().numberWheelController.Number().Text(); }

    static std::string SizeShown() {
        const auto& picker = Find<SET_ScreenResolutionController>();
        return picker.xNumbers.digits.Text() + 'x' + picker.yNumbers.digits.Text();
    }

    // As "-+".
    static std::string SignsOf(const NumberWheelController& wheel) {
        // The signs come in the order of the wheel's children. A hidden child or one without a
        // sprite is passed over, so a missing character means a hidden sign.
        std::string signs;
        for (const auto& child : wheel.object().Children()) {
            const SpriteRenderer* picture = child->Find<SpriteRenderer>();
            if (!picture || !child->Active()) continue;
            if (picture->sprite == kShellIcons["minus"]) signs += '-';
            if (picture->sprite == kShellIcons["plus"]) signs += '+';
        }
        return signs;
    }

    void OpenMusicVolume() {
        Start();
        player->Choose({MainMenu::kSettings, Hub::kVolume, Volumes::kMusic});
    }

    void OpenScreenMenu() {
        // The build is set before Start because the hub has kScreen on a desktop; on a phone
        // kRotation stands in its place.
        build = Build::desktop;
        Start();
        player->Choose({MainMenu::kSettings, Hub::kScreen});
    }
};

class EveryKindOfInput : public MenuTest, public testing::WithParamInterface<Hands> {};

TEST_P(EveryKindOfInput, WorksWheelsAndPickersThereAndBack) {
    Start({}, GetParam());
    player->Choose({MainMenu::kSettings, Hub::kVolume, Volumes::kSounds});
    // A step is worth 5: three down and one up lead from 100 to 90, which is stored on Accept.
    player->Move(-3);
    player->Move(1);
    player->Accept();
    EXPECT_EQ(Preferences::Get().GetInt(pref::kSoundsVolume), 90);
    EXPECT_EQ(Selection(), Volumes::kSounds);
    player->Choose({Volumes::kBack});
    EXPECT_EQ(Selection(), Hub::kVolume);
    player->Choose({Hub::kBack});
    EXPECT_EQ(Selection(), MainMenu::kSettings);

    player->Choose({MainMenu::kCollection, COLController::kSkins});
    player->Move(1);
    player->Accept();
    player->Choose({0, COL_IndividualSkinsController::kCollection, COLController::kBack});
    EXPECT_FALSE(globalControl->enabledSkins["SQD"][0]);
    EXPECT_EQ(Selection(), MainMenu::kCollection);
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryKindOfInput,
                         testing::Values(Hands::keys, Hands::arrows, Hands::taps, Hands::swipes, Hands::gamepad));

TEST_F(Settings, APhoneHasTheRotationLockAndADesktopTheScreen) {
    Start();
    player->Choose({MainMenu::kSettings});
    EXPECT_THAT(Round(), ElementsAre(Hub::kProfile, Hub::kRotation, Hub::kVolume, Hub::kCredits, Hub::kBack));
    player->Choose({Hub::kRotation});
    EXPECT_EQ(Stored(pref::kRotation), 0);
    EXPECT_FALSE(Screen::Get().autoRotation.portrait);

    build = Build::desktop;
    Restart();
    player->Choose({MainMenu::kSettings});
    EXPECT_THAT(Round(), ElementsAre(Hub::kProfile, Hub::kScreen, Hub::kVolume, Hub::kCredits, Hub::kBack));
}

TEST_F(Settings, AVolumeIsHeardAtOnceKeptOnAcceptAndRestoredOnCancel) {
    OpenMusicVolume();
    const float full = MusicLevel();
    // The volumes wrap: one step up from 100 is 0, and it is heard before anything is accepted.
    player->Move(1);
    EXPECT_EQ(MusicShown(), "0");
    EXPECT_EQ(MusicLevel(), 0);
    player->Cancel();
    EXPECT_EQ(MusicLevel(), full);

    player->Accept();
    player->Move(-10);
    // Ten steps were turned, but the stored value stays at 100 until Accept.
    EXPECT_EQ(Stored(pref::kMusicVolume), 100);
    player->Accept();
    Restart();
    // Ten steps of 5 lead from 100 to 50, and the level follows the square of that: 0.5 * 0.5 is a
    // quarter of the full level.
    EXPECT_THAT(MusicLevel(), FloatNear(full / 4, 1e-4f));
    EXPECT_EQ(globalAudio->GetSoundsVolume(), 1);
}

TEST_F(Settings, APickerRepeatsAHeldKeyAndKeepsOnePressDuringAStep) {
    OpenMusicVolume();
    session->Hold(Button::left);
    session->Wait(0.05f);
    // The number does not change at the moment of the press; the first step is still under way.
    EXPECT_EQ(MusicShown(), "100");
    session->Wait(0.85f);
    session->Release(Button::left);
    // Held for 0.9 s, the key makes four steps of 5, from 100 to 80. The wait lets a running step
    // end and shows that none follows the release.
    session->Wait(0.5f);
    EXPECT_EQ(MusicShown(), "80");

    session->Press(Button::right);
    session->Wait(0.08f);
    // This press falls into the step begun 0.08 s earlier. It is kept and carried out afterwards:
    // 80, 85, 90. Were it dropped, the picker would stop at 85.
    session->Press(Button::right);
    session->Wait(0.6f);
    EXPECT_EQ(MusicShown(), "90");
}

TEST_F(Settings, TheScreensChoicesActAtOnceAndAreRemembered) {
    OpenScreenMenu();
    // The resolution comes last because it opens a picker, which then takes the moves below.
    player->Choose({ScreenMenu::kFullScreen, ScreenMenu::kButtons, ScreenMenu::kResolution});
    EXPECT_FALSE(Screen::Get().Fullscreen());
    EXPECT_FALSE(buttonLeftController->buttonEnabled || buttonRightController->buttonEnabled);

    // The list does not wrap.
    player->Move(1);
    // 1920x1080 is the last size, so a move right leaves it standing.
    EXPECT_EQ(SizeShown(), "1920x1080");
    player->Move(-1);
    player->Cancel();
    // The smaller size was only looked at, and Cancel leaves the width as it was.
    EXPECT_EQ(Screen::Get().Width(), 1920);
    player->Accept();
    player->Move(-2);
    player->Accept();
    EXPECT_EQ(Screen::Get().Width(), 1280);

    Restart();
    // The height is checked here too, on the display itself: the size accepted before the restart
    // was 1280x720.
    EXPECT_EQ(session->GetDisplay().size, glm::ivec2(1280, 720));
    EXPECT_FALSE(Screen::Get().Fullscreen());
    EXPECT_FALSE(buttonLeftController->buttonEnabled);
}

TEST_F(Settings, TheSignHiddenAtTheLargestSizeIsBackForAVolume) {
    OpenScreenMenu();
    player->Accept();
    // The list of sizes ends here, so there is no plus. Volumes wrap and need both signs at 100,
    // so the hidden sign must not carry over to the next picker.
    EXPECT_EQ(SignsOf(Find<SET_ScreenResolutionController>().numberWheelController), "-");
    player->Cancel();
    player->Choose({ScreenMenu::kBack, Hub::kVolume, Volumes::kMusic});
    EXPECT_EQ(SignsOf(Find<SET_MusicVolumeController>().numberWheelController), "-+");
}

TEST_F(Settings, TheScreenMenusFollowAWindowThatChangesByOtherMeans) {
    OpenScreenMenu();
    // The display is changed directly, past the menu, which has 0.2 s to notice and swap its icon.
    session->GetDisplay().fullscreen = false;
    session->Wait(0.2f);
    EXPECT_EQ(MenuPlayer::Wheel().entries[ScreenMenu::kFullScreen].bigIconOverlay, kMenuIcons["windowed"]);

    player->Accept();
    session->GetDisplay().size = {123456, 700};
    session->Wait(0.2f);
    // Four digits fit: 123456 is cut to 1234, and the dot shows that something is left out.
    EXPECT_EQ(SizeShown(), "1234x700");
    EXPECT_TRUE(Find<SET_ScreenResolutionController>().xNumbers.dot.Active());
}

TEST_F(Settings, TheHiddenUnlockTakesThreeAcceptsAndAFourthAfterTurningRight) {
    Start();
    player->Choose({MainMenu::kSettings});
    // Each call enters the credits anew from the hub, so the count of accepts has to outlast
    // leaving them.
    const auto acceptOnItsPage = [this](std::initializer_list<int> moves) {
        player->Choose({Hub::kCredits});
        for (const int steps : moves) player->Move(steps);
        ASSERT_EQ(Find<SET_CreditsController>().creditsText.text, "Vostek");
        player->Accept();
    };
    for (int accepts = 0; accepts < 3; ++accepts) acceptOnItsPage({4});
    // Turning on puts the reveal away, and the count begins again.
    acceptOnItsPage({5, -1});
    // Going 28 pages left ends on the same page as 4 right. With the accept after {5, -1} as the
    // first, these two make three, and nothing is unlocked yet.
    for (int accepts = 0; accepts < 2; ++accepts) acceptOnItsPage({-28});
    EXPECT_FALSE(globalControl->AreAllMinigamesUnlocked());

    acceptOnItsPage({4});
    // The unlocking is read after a restart, so it must have been saved as well.
    Restart();
    EXPECT_TRUE(globalControl->AreAllMinigamesUnlocked());
    EXPECT_TRUE(globalControl->AreAllTracksUnlocked());
}

}  // namespace

}  // namespace zomilo
