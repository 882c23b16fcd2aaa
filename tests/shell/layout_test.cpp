/*
 * Checks where the field and the on-screen buttons go on a given screen, and what becomes of the
 * window's size. The first tests call the layout as a plain function, while the rest resize the
 * display of a running session and read back the layout, the display and the stored preferences.
 * The layout works in units of which eight span the screen's longer side when it is upright and
 * its height when it is sideways, so expected positions can be worked out from pixels.
 */
#include "persistence/preference_keys.h"
#include "playtest/temporary_folder.h"
#include "shell/screen_resolution_controller.h"
#include "shell_fixture.h"

namespace zomilo {
namespace {

using enum ArrowSet;

// The whole screen is usable here, without a notch. A screen that yields no layout makes value()
// throw and so fails the test.
ScreenLayout LayOutWhole(Vec2 screen) { return LayOut(screen, {{0, 0}, screen}).value(); }

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2{x, y}) < 1e-3f; }

TEST(Layout, TheMarginChoosesTheButtonsStyle) {
    // Half a margin is (height - width) * 4 / height upright, and (width - height) * 2 / height sideways.
    const std::pair<Vec2, ButtonStyle> kCases[] = {
        {{741, 800}, {none, 0, true, 2}},         {{740, 800}, {arrowsX025, 1, true, 1}},
        {{700, 800}, {arrowsX05, 1, true, 0}},    {{670, 800}, {arrowsX05, 1, false, 0}},
        {{650, 800}, {arrowsX075, 1, false, 0}},  {{1536, 2048}, {arrowsX1, 1, false, 0}},
        {{1080, 1920}, {arrowsX1, 2, false, 0}},  {{300, 800}, {arrowsX1, 3, false, 0}},
        {{800, 800}, {none, 0, true, 2}},         {{900, 800}, {arrowsX025, 1, true, 1}},
        {{2048, 1536}, {arrowsX05, 1, true, 0}},  {{1100, 800}, {arrowsX05, 1, false, 0}},
        {{1240, 800}, {arrowsX075, 1, false, 0}}, {{1920, 1080}, {arrowsX1, 1, false, 0}},
        {{2000, 800}, {arrowsX1, 2, false, 0}},
    };
    // The cases stand close to the limits. At 741 by 800 half a margin is 59 * 4 / 800 = 0.295 and
    // there are no buttons, and at 740 it is 0.3 and the smallest arrows appear. Sideways, 900 by
    // 800 gives 100 * 2 / 800 = 0.25, which is already enough for them.
    for (const auto& [screen, style] : kCases) {
        const ScreenLayout layout = LayOutWhole(screen);
        EXPECT_EQ(layout.style, style) << screen.x << 'x' << screen.y;
        EXPECT_NEAR(layout.field.Size().x, layout.field.Size().y, 1e-5) << screen.x << 'x' << screen.y;
    }
}

TEST(Layout, TheButtonsLieBelowTheFieldOrBesideIt) {
    const ScreenLayout upright = LayOutWhole({1080, 1920});
    // The view is 8 high and 8 * 1080 / 1920 = 4.5 wide. The field is a square of 4.5 at the top,
    // from 4 down to -0.5, so its centre is at 1.75. The buttons share what is left, down to -4,
    // with 2.25 of the width each.
    EXPECT_THAT(upright.field.Center(), IsAt(0, 1.75f));
    EXPECT_THAT(upright.leftButton.Center(), IsAt(-1.125f, -2.25f));
    EXPECT_THAT(upright.rightButton.Center(), IsAt(1.125f, -2.25f));
    EXPECT_NEAR(upright.arrowScale, 0.633f, 1e-3);

    const ScreenLayout sideways = LayOutWhole({1600, 800});
    EXPECT_THAT(sideways.field.Center(), IsAt(0, 0));
    // The view is 16 by 8 and the field takes the middle 8, which leaves a strip of 4 on each
    // side, with its centre 6 from the middle.
    EXPECT_THAT(sideways.leftButton.Center(), IsAt(-6, 0));
    EXPECT_THAT(sideways.rightButton.Size(), IsAt(4, 8));
}

class Window : public ShellFixture {
  protected:
    void Resize(glm::ivec2 size) {
        session->GetDisplay().size = size;
        // The new size is noticed while frames run, so anything else about the display has to be
        // set before the call.
        session->Step(5);
    }
    void AltEnter() {
        // Alt stays down after the call. Enter is hit anew each time, and that is what switches.
        Input::Get().Set(Control::leftAlt, 1);
        Hit(Control::enter);
        session->Step(5);
    }

    static const Rect& Field() { return screenResolutionController->Layout().field; }
    static glm::ivec2 StoredSize() {
        return {Preferences::Get().GetInt(pref::kResolutionX), Preferences::Get().GetInt(pref::kResolutionY)};
    }
};

TEST_F(Window, TheFieldAndWhatCoversItKeepClearOfANotch) {
    Boot();
    session->GetDisplay().insetMax = {0, 150};
    session->GetDisplay().insetMin = {0, 60};
    Resize({1080, 2400});
    // A unit is 2400 / 8 = 300 pixels, so the notch takes 0.5 from the top and the lower inset 0.2
    // from the bottom: 4 - 0.5 = 3.5 and -4 + 0.2 = -3.8. The field is 3.6 wide and has its centre
    // at 3.5 - 1.8 = 1.7.
    EXPECT_THAT(Field().max, IsAt(1.8f, 3.5f));
    EXPECT_THAT(screenResolutionController->Layout().leftButton.min, IsAt(-1.8f, -3.8f));
    for (const Object* object : {FindWithTag(Tag::renderPlane), FindByName("Curtain")}) {
        EXPECT_THAT(object->Position() - kInterfaceCenter, IsAt(0, 1.7f)) << object->name;
    }
}

TEST_F(Window, OneThatIsTooSmallIsEnlargedAndStored) {
    Boot(Build::desktop);
    Resize({200, 600});
    // Only the width is below its minimum. The height is left as it was.
    EXPECT_EQ(session->GetDisplay().size, glm::ivec2(256, 600));
    EXPECT_EQ(StoredSize(), glm::ivec2(256, 600));
}

TEST_F(Window, AMinimisedOneIsNeitherLaidOutNorStored) {
    for (const Build build : {Build::phone, Build::desktop}) {
        Boot(build);
        Resize({1280, 720});
        Resize({0, 0});
        // The loss and return of the focus and a change of scene are moments at which the window
        // might be laid out or stored again. A size of zero must survive them without reaching the
        // layout or the preferences.
        session->SetFocus(false);
        session->SetFocus(true);
        Open("NOT");
        EXPECT_EQ(session->GetDisplay().size, glm::ivec2(0, 0));
        // A phone build stores no window, and its first start the screen's size.
        EXPECT_EQ(StoredSize(), build == Build::desktop ? glm::ivec2(1280, 720) : kPhoneScreen);
        // Still the field of the last real size, 1280 by 720.
        EXPECT_THAT(Field().Size(), IsAt(8, 8));
        EXPECT_THAT(FindWithTag(Tag::renderPlane)->Scale(), IsAt(0.8f, 0.8f));
    }
}

TEST_F(Window, AltAndEnterGoToFullScreenAndBackToTheSameWindow) {
    Boot(Build::desktop, {1920, 1080});
    session->GetDisplay().fullscreen = false;
    Resize({1280, 720});
    // The first round goes to the full screen, the second back to the window that was left.
    for (const auto& [fullscreen, size] : {std::pair{1, glm::ivec2{1920, 1080}}, {0, {1280, 720}}}) {
        AltEnter();
        EXPECT_EQ(Preferences::Get().GetInt(pref::kFullscreen), fullscreen);
        EXPECT_EQ(StoredSize(), size);
    }
    // Enter has not been taken by the menu as well, which would have closed the curtain for
    // another scene.
    EXPECT_TRUE(CurtainOpen());
}

TEST_F(Window, OfADesktopBuildIsItsOwnWhateverThePhoneBuildOnTheSameComputerHad) {
    const TemporaryFolder computer;
    const auto start = [&](Build build, glm::ivec2 window) {
        // The new session uses the same data folder, so it finds the preferences that the ones
        // before it stored, as a second start on one computer would.
        session.emplace(Session::Options{.game = {.build = build}, .data = computer.Path(), .screen = window});
        // Set before the boot, because a first start of the desktop build takes its size from the
        // monitor. The window given to the session differs from the sizes expected, so these must
        // come from the game.
        session->GetDisplay().monitor = {1280, 1024, 60};
        EXPECT_TRUE(session->Boot());
    };
    const auto expectDesktop = [&](bool fullscreen, glm::ivec2 size) {
        start(Build::desktop, {1152, 921});
        EXPECT_EQ(session->GetDisplay().fullscreen, fullscreen);
        EXPECT_EQ(session->GetDisplay().size, size);
    };
    // The phone build's window is upright, and may be resized.
    const auto playOnThePhoneBuild = [&] {
        start(Build::phone, {518, 921});
        Resize({600, 1000});
        session->Close();
    };

    // The phone build has stored its preferences first, yet the desktop build starts as if new, on
    // the full screen. It then gets a window of its own, and another turn of the phone build must
    // not change that.
    playOnThePhoneBuild();
    expectDesktop(true, {1280, 1024});
    Screen::Get().SetResolution(910, 512, false);
    session->Step(5);
    // Ends the session before the next one starts from the same folder.
    session->Close();
    playOnThePhoneBuild();
    expectDesktop(false, {910, 512});
}

}  // namespace
}  // namespace zomilo
