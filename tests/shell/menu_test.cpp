/*
 * Plays the main menu through button presses on a booted game and reads back the wheel's
 * selection, the scene being loaded and the music. The wheel tests share one start, a desktop with
 * every entry open, and count frames to tell when a slide begins and ends. The other tests boot
 * for themselves, since the entries and the way out depend on the device.
 */
#include "shell/number_wheel_controller.h"
#include "shell_fixture.h"

namespace zomilo {
namespace {

using testing::ElementsAre;

// The main menu's, on a desktop, with every entry from 0 to 5 open.
class Wheel : public ShellFixture {
  protected:
    void SetUp() override {
        Boot(Build::desktop);
        globalControl->UnlockMinigame("MTO");
        Open("MMU");
        session->Wait(0.5f);
    }
    static bool Sliding() { return MenuPlayer::Wheel().moving; }
};

TEST_F(Wheel, AHeldDirectionMovesAfterAMomentAndThenOncePerSlide) {
    session->Hold(Button::right);
    session->Step();
    EXPECT_NEAR(SecondsUntil(Sliding), 0.05f, kAFrame);
    // The first slide already leads to entry 1, so the list starts at 2. After entry 5 the wheel
    // comes round to 0.
    for (const int entry : {2, 3, 4, 5, 0}) {
        SecondsUntil([] { return !Sliding(); });
        EXPECT_NEAR(SecondsUntil(Sliding), 2 * Time::kStep, 1e-4);
        EXPECT_EQ(Selection(), entry);
    }
    session->Release(Button::right);
    session->Wait(1);
    EXPECT_EQ(Selection(), 0);
}

// From entry 0 the first press goes to 5 and the second waits for that slide to end. The third is
// dropped: the wheel rests on 4, not on 3.
TEST_F(Wheel, KeepsOneMoveForTheEndOfASlide) {
    for (int press = 0; press < 3; ++press) session->Press(Button::left);
    EXPECT_EQ(Selection(), 5);
    session->Wait(1);
    EXPECT_EQ(Selection(), 4);
}

TEST_F(Wheel, TwoArrowsThatComeDownAlmostTogetherAcceptWithoutMovingIt) {
    session->Hold(Button::right);
    session->Step(2);
    session->Hold(Button::left);
    session->Step(2);
    EXPECT_EQ(Selection(), MainMenu::kPlay);
    EXPECT_EQ(sceneChangeController->loadingScene, "PCK");
}

TEST_F(Wheel, StandsStillBehindTheCurtainWhereNothingCanBeChosenEither) {
    // Starting away from the first entry lets both a move and an accepted choice show, since this
    // curtain loads no scene of its own.
    MenuPlayer::Wheel().ChangeSelectionAuto(MainMenu::kSettings);
    sceneChangeController->ManualTransitionInOut(CurtainType::title);
    session->Press(Button::right);
    session->Press(Button::accept);
    session->Wait(2);
    EXPECT_EQ(Scenes::Get().ActiveName(), "MMU");
    EXPECT_EQ(Selection(), MainMenu::kSettings);
}

TEST_F(Wheel, TheDigitWheelShowsTheFirstThreeDigits) {
    NumberWheelController& wheel = SpawnNumberWheel(Scenes::Get().ActiveRoot());
    // 42 comes after 100 to show that a shorter number leaves no old digit standing. 1234 loses
    // its last digit.
    for (const auto& [number, text] : {std::pair{7, "7"}, {100, "100"}, {42, "42"}, {1234, "123"}}) {
        wheel.ChangeNumberTo(number);
        EXPECT_EQ(wheel.Number().Text(), text);
    }
}

using Menu = ShellFixture;

TEST_F(Menu, BeforeTheIntroItOffersPlaySettingsAndWhatSuitsTheDevice) {
    const auto round = [this](Build build) {
        Boot(build);
        std::vector<int> entries;
        // Three moves have to end on Play again, which proves that the device offers exactly three
        // entries.
        for (int move = 0; move < 3; ++move) {
            MenuPlayer(*session).Move(1);
            entries.push_back(Selection());
        }
        return entries;
    };
    EXPECT_THAT(round(Build::phone), ElementsAre(MainMenu::kSettings, MainMenu::kRotation, MainMenu::kPlay));
    EXPECT_THAT(round(Build::desktop), ElementsAre(MainMenu::kExit, MainMenu::kSettings, MainMenu::kPlay));
}

TEST_F(Menu, PlayAndEndlessSetTheirModeAndEndTheMenuMusic) {
    for (const auto& [entry, mode, scene] :
         {std::tuple{MainMenu::kPlay, Mode::normal, "PCK"}, {MainMenu::kEndless, Mode::endless, "NOT"}}) {
        Boot();
        // Neither entry sets survival, so a mode left as it was would fail the check below.
        globalControl->mode = Mode::survival;
        MenuPlayer::Wheel().ChangeSelectionAuto(entry);
        session->Press(Button::start);
        EXPECT_EQ(globalControl->mode, mode);
        EXPECT_TRUE(Playing("shell/music/menu-intro").empty());
        EXPECT_TRUE(session->Until(scene, 2));
    }
}

TEST_F(Menu, ExitQuitsAPhoneAtOnceAndADesktopAtTheSecondPress) {
    const auto quitting = [] { return Application::Get().Quitting(); };
    Boot(Build::phone);
    Hit(Control::escape);
    EXPECT_TRUE(quitting());

    Boot(Build::desktop);
    session->Press(Button::exit);
    EXPECT_EQ(Selection(), MainMenu::kExit);
    // The first press just turns the wheel to Exit. A whole second without quitting rules out a
    // delayed exit, as the real one takes half a second.
    EXPECT_FALSE(session->WaitFor(quitting, 1));
    Hit(Control::escape);
    EXPECT_NEAR(SecondsUntil(quitting), 0.5f, kAFrame);
}

TEST_F(Menu, TheRotationEntryFlipsTheLockAndItsPictureEachTime) {
    Boot();
    MenuPlayer player(*session);
    // The game starts with rotation free, so the first choice locks it and the second frees it
    // again.
    for (const bool free : {false, true}) {
        player.Choose({MainMenu::kRotation});
        EXPECT_EQ(Screen::Get().autoRotation.portrait, free);
        EXPECT_EQ(MenuPlayer::Wheel().entries[MainMenu::kRotation].bigIconOverlay,
                  Sheet{"shell/icons"}[free ? "rotation-free" : "rotation-locked"]);
    }
}

}  // namespace
}  // namespace zomilo
