/*
 * Fills three pages with what surrounds the minigames: whole screens on several devices, the
 * splash and curtains, and the overlays on the play field. FillScreens starts a session for each
 * device and thins its large pictures, while the other two pages each stay in one session and let
 * Strip take a row of pictures as time passes. The overlays are started by calling their
 * controllers directly, through globals that the running session provides. Since one session
 * carries on through a page, its steps depend on their order.
 */
#include "playtest/gallery/shell.h"

#include "core/global_control.h"
#include "persistence/saving_icons_controller.h"
#include "playtest/arguments.h"
#include "playtest/session.h"
#include "runs/heart_controller.h"
#include "runs/marble_creator.h"
#include "runs/minigames_controller.h"
#include "shell/console_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

// Four pictures of the play field fit across a page.
constexpr glm::ivec2 kStripScreen{388, 690};

// The screen and the notch are in pixels of the device, before any thinning for the sheet.
struct Device {
    const char* name;
    Build build;
    glm::ivec2 screen;
    // Pixels lost at the top.
    float notch = 0;
};

const Device kDevices[] = {
    {"phone", Build::phone, {540, 960}},    {"notch", Build::phone, {1080, 2400}, 130},
    {"tablet", Build::phone, {1536, 2048}}, {"monitor", Build::desktop, {1920, 1080}},
    {"square", Build::desktop, {800, 800}}, {"smallest", Build::desktop, {256, 256}},
};

// Shoots the field at each of those seconds from now.
void Strip(ContactSheet& sheet, Session& session, std::string_view what, std::initializer_list<float> times) {
    // The times must ascend, as only the difference from the previous one is waited. For 0.15,
    // 0.3, 0.55 and 1 the waits are 0.15, 0.15, 0.25 and 0.45 s.
    float now = 0;
    for (const float time : times) {
        session.Wait(time - std::exchange(now, time));
        sheet.Add(session.DrawField(), fmt::format("{}, {:.2f} s", what, time));
    }
}

void Enter(Session& session, const std::string& code) { Require(session.Enter(code, 1), code + " did not open"); }

// Every `step`th pixel of a large screen.
Image Thinned(const Image& image, int step) {
    // The divisions drop the remainder, so the largest index read, (width / step - 1) * step,
    // stays inside the image. Step must be at least 1.
    Image thinned(image.width / step, image.height / step);
    for (int y = 0; y < thinned.height; ++y) {
        for (int x = 0; x < thinned.width; ++x) thinned.Row(y)[x] = image.Row(y * step)[x * step];
    }
    return thinned;
}

void FillScreens(ContactSheet& sheet) {
    constexpr int kLongestSide = 700;
    for (const Device& device : kDevices) {
        // The build is fixed when a session is made, so each device needs its own.
        Session session({.game = {.build = device.build}, .screen = device.screen});
        // Set before the boot, so that the menu is laid out with the notch from the start.
        session.GetDisplay().insetMax = {0, device.notch};
        // The added 1 keeps the step above zero and the longest side below 700. A 1080x2400 screen
        // gives 2400 / 700 + 1 = 4 and a picture of 270x600; a 256x256 screen gives 1 and stays
        // whole.
        const int step = std::max(device.screen.x, device.screen.y) / kLongestSide + 1;
        const std::string caption = fmt::format("{} {}x{}", device.name, device.screen.x, device.screen.y);
        Require(session.Boot(), "the main menu did not open");
        sheet.Add(Thinned(session.Draw(), step), caption);
        Enter(session, "SQD");
        session.Press(Button::exit);
        session.Wait(1.5f);
        sheet.Add(Thinned(session.Draw(), step), "paused");
    }
}

void FillCurtain(ContactSheet& sheet) {
    // There is no Boot here, unlike on the other pages: it would run on to the main menu, and the
    // splash would be over before the first picture.
    Session session({.screen = kStripScreen});
    Strip(sheet, session, "splash", {0.15f, 0.3f, 0.55f, 1});
    Enter(session, "SQD");
    minigamesController->remainingMinigames = 8;
    globalControl->alternateMarbles = 248;
    for (const CurtainType type : {CurtainType::title, CurtainType::minigame, CurtainType::marbles}) {
        sceneChangeController->ManualTransitionInOut(type, 0.5f);
        Strip(sheet, session, "curtain", {0.12f, 0.45f, 0.65f, 0.75f});
        // With the strip's 0.75 s this leaves 1.25 s from the start of one curtain to the start of
        // the next.
        session.Wait(0.5f);
    }
}

void FillOverlays(ContactSheet& sheet) {
    Session session({.screen = kStripScreen});
    Require(session.Boot(), "the main menu did not open");
    globalControl->gameLevel.SetLevel(3);
    Strip(sheet, session, "lights", {0.2f, 0.8f});

    savingIconsController->ShowAndHideSaving();
    savingIconsController->ChangeCloudToUploading();
    savingIconsController->ShowCloud();
    Strip(sheet, session, "saving and uploading", {0.5f});
    // The uploading cloud is put away before the error is shown, so the two do not share a
    // picture.
    savingIconsController->HideCloud();
    savingIconsController->ShowCloudError();
    Strip(sheet, session, "cloud error", {0.7f});

    globalControl->mode = Mode::endless;
    minigamesController->StartEndlessMode();
    // What follows is shown over a run, so the page stops here if the minigame's scene does not
    // open.
    Require(session.Until("NOT"), "the run did not start");
    heartController->ShowBreak();
    Strip(sheet, session, "heart", {0.25f, 0.45f, 0.7f});
    // Lets the heart finish, 1.1 s after it was started, before the level changes.
    session.Wait(0.4f);
    globalControl->SetLevel(2);
    Strip(sheet, session, "gauge", {0.2f, 0.6f});
    session.Wait(0.5f);

    // One marble for each look, in rows of three from the top left. Look 4 has column 1 and row 1,
    // so it lies at x = 1 - 3.3 = -2.3 and y = 2 - 1 = 1.
    for (size_t look = 0; look < marbleCreator->marbleSkins.size(); ++look) {
        MarbleController& marble = marbleCreator->GetMarble();
        marble.SetLook(marbleCreator->marbleSkins[look], false);
        // Out of the way of the ball, which would collect them.
        marble.object().SetPosition({float(look % 3) - 3.3f, 2 - float(look / 3)});
        marble.object().SetActive(true);
    }
    globalControl->marbles = 128;
    marbleCreator->GetMarbleNumbers().object().SetPosition({0, -1});
    // The numbers and the burst share one spot, as they would for a single pickup.
    Object& burst = marbleCreator->GetMarbleParticles()->object();
    burst.SetPosition({0, -1});
    burst.SetActive(true);
    Strip(sheet, session, "marbles and a pickup", {0.1f, 0.3f});

    globalControl->ActivateConsole();
    // Nineteen equal lines and the longer one after them make twenty.
    for (int line = 0; line < 19; ++line) consoleController->AddText("Transition in from minigames controller.");
    consoleController->AddText("Waiting for cloud. defaultLoaded: False - initialData: False - iCloud: True _ ");
    Strip(sheet, session, "console", {0.1f});
}

}  // namespace

std::vector<GalleryPage> ShellPages() {
    return {{"shell-screens", FillScreens}, {"shell-curtain", FillCurtain}, {"shell-overlays", FillOverlays}};
}

}  // namespace zomilo
