/*
 * Follows the curtain that hides a scene change as it closes, waits for the load and opens again,
 * and makes further requests at every stage of that. The tests step the game until one of the
 * scene changer's flags turns, then compare the active scene, the input and the recorded scene
 * names. The last groups start a game without running it to the menu, to watch the splash, the
 * frame rate and a cloud that stays silent, and check which lines the console keeps.
 */
#include "platform/folder_cloud.h"
#include "runs/minigames_controller.h"
#include "shell/console_controller.h"
#include "shell/digit_row.h"
#include "shell_fixture.h"

namespace zomilo {
namespace {

using testing::HasSubstr;

class Curtain : public ShellFixture {
  protected:
    void SetUp() override { Boot(); }

    // This says just that no closing is under way, which holds for an open curtain too. It means
    // closed when asked right after a request.
    static bool Closed() { return !sceneChangeController->inTransition; }
    static bool InSight() { return FindByName("Planes") != nullptr; }
    // The number on the face that is showing.
    static std::string Number() {
        for (const auto& face : FindByName("Badge")->Children()) {
            const DigitRow* digits = face->FindInChildren<DigitRow>();
            if (face->Active() && digits) return digits->Text();
        }
        return {};
    }
};

TEST_F(Curtain, ClosesOverTheOldSceneAndOpensOnTheNewOneWithInputOff) {
    sceneChangeController->LoadAndChangeScene("NOT", CurtainType::title, 1);
    EXPECT_LE(SecondsUntil(Closed), 1.0f / 6);
    EXPECT_EQ(Playing("shell/sounds/snap").size(), 1u);
    // The second of delay is measured here from the closed curtain, not from the request.
    EXPECT_NEAR(SecondsUntil([] { return Scenes::Get().ActiveName() == "NOT"; }), 1, 4 * kAFrame);

    SecondsUntil(CurtainOpening);
    // Input stays off for the whole opening and returns when the curtain has gone.
    EXPECT_FALSE(globalInput->gameInputActive);
    EXPECT_LE(SecondsUntil(CurtainOpen), 0.35f);
    EXPECT_TRUE(globalInput->gameInputActive);
    EXPECT_EQ(sceneChangeController->previousScene, "MMU");
    EXPECT_EQ(sceneChangeController->loadingScene, "");
}

TEST_F(Curtain, TheSceneDecidesWhetherItCanBePausedAndCountsAsPlayTime) {
    // The menu counts as play time although it cannot be paused, so neither answer can be derived
    // from the other.
    for (const auto& [scene, pausable, counted] :
         {std::tuple{"SET", false, false}, {"NOT", true, true}, {"MMU", false, true}}) {
        SCOPED_TRACE(scene);
        Open(scene);
        const auto before = globalControl->playtime;
        session->Wait(2);
        EXPECT_EQ(globalControl->playtime > before, counted);
        EXPECT_EQ(sceneChangeController->pausableScene, pausable);
    }
}

// The three requests come without a frame between them. SET is loaded first, COL is replaced by
// NOT before its turn, and NOT follows, which is why the previous scene is SET.
TEST_F(Curtain, TheLastRequestMadeBehindItIsCarriedOutBeforeItOpens) {
    for (const char* scene : {"SET", "COL", "NOT"}) {
        sceneChangeController->LoadAndChangeScene(scene, CurtainType::title);
    }
    SecondsUntil(CurtainOpening);
    EXPECT_EQ(Scenes::Get().ActiveName(), "NOT");
    EXPECT_EQ(sceneChangeController->currentScene, "NOT");
    EXPECT_EQ(sceneChangeController->previousScene, "SET");

    SecondsUntil(CurtainOpen);
    session->Press(Button::exit);
    EXPECT_TRUE(pauseController->paused);
}

TEST_F(Curtain, ARequestMadeWhileItOpensClosesItAgain) {
    sceneChangeController->LoadAndChangeScene("NOT", CurtainType::title);
    SecondsUntil(CurtainOpening);
    sceneChangeController->LoadAndChangeScene("SET", CurtainType::title);
    // Waiting for either outcome keeps this from running on if the curtain opens fully. The old
    // scene must still be there, since SET may not replace it in plain view.
    SecondsUntil([] { return sceneChangeController->inTransition || CurtainOpen(); });
    EXPECT_FALSE(CurtainOpen());
    EXPECT_EQ(Scenes::Get().ActiveName(), "NOT");
    EXPECT_TRUE(session->Until("SET", 1));
}

TEST_F(Curtain, WithoutALoadItOpensAfterItsPauseCountedFromTheCall) {
    // The pause includes the time the curtain takes to close: a pause of 1 opens it after 1
    // second, not 1.25. With no pause it still needs a quarter of a second.
    for (const auto& [pause, opens] : {std::pair{0.0f, 0.25f}, {1.0f, 1.0f}}) {
        sceneChangeController->ManualTransitionInOut(CurtainType::title, pause);
        EXPECT_NEAR(SecondsUntil(CurtainOpening), opens + kAFrame, kAFrame);
        SecondsUntil(CurtainOpen);
    }
    // The boot's own change from the splash is still the last one recorded, so a curtain without a
    // load leaves the scene history alone.
    EXPECT_EQ(sceneChangeController->previousScene, kSplashScene);
}

TEST_F(Curtain, AbsorbsASecondRequestOnAnyFrameOfTheFirst) {
    const std::function<void()> kRequests[] = {
        [] { sceneChangeController->ManualTransitionInOut(CurtainType::title); },
        [] { sceneChangeController->LoadAndChangeScene("NOT", CurtainType::title); },
    };
    for (const auto& [first, second] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        // The second request comes from 0 to 39 frames after the first, so it meets the curtain at
        // many different stages. One game serves all 160 passes, and anything left over from one
        // would disturb the next.
        for (int frames = 0; frames < 40; ++frames) {
            SCOPED_TRACE(fmt::format("request {} follows {} after {} frames", second, first, frames));
            kRequests[first]();
            session->Step(frames);
            kRequests[second]();
            ASSERT_TRUE(session->WaitFor(CurtainOpen, 3));
            session->Step(2);
            ASSERT_FALSE(InSight());
            ASSERT_TRUE(globalInput->gameInputActive);
            ASSERT_EQ(sceneChangeController->loadingScene, "");
        }
    }
}

TEST_F(Curtain, ShowsTheMinigamesLeftOrTheScoreAsItGrows) {
    minigamesController->remainingMinigames = 8;
    for (const auto& [type, number] : {std::pair{CurtainType::minigame, "8"}, {CurtainType::title, ""}}) {
        sceneChangeController->ManualTransitionIn(type);
        SecondsUntil(Closed);
        EXPECT_EQ(Number(), number);
    }
    sceneChangeController->ManualTransitionIn(CurtainType::marbles);
    // The curtain stays closed while the stock changes, so the badge has to follow it within a
    // frame. It stops at 999, where 1234 would not fit.
    for (const auto& [marbles, number] : {std::pair{7, "7"}, {42, "42"}, {1234, "999"}}) {
        globalControl->alternateMarbles = marbles;
        session->Step();
        EXPECT_EQ(Number(), number);
    }
}

using StartUp = ShellFixture;

TEST_F(StartUp, TheSplashCannotBePausedAndLeadsToTheMenuAndItsMusic) {
    // Without Boot the game is still on its splash, where neither the button nor the lost focus
    // may pause it.
    session.emplace();
    session->Wait(0.5f);
    session->Press(Button::exit);
    session->SetFocus(false);
    EXPECT_EQ(sceneChangeController->currentScene, kSplashScene);
    EXPECT_FALSE(pauseController->paused);

    SecondsUntil(CurtainOpening);
    EXPECT_NEAR(SecondsUntil([] { return !Playing("shell/music/menu-intro").empty(); }), 0.1f, kAFrame);
    EXPECT_TRUE(session->Until("MMU"));
    EXPECT_LT(Time::Frame(), Session::FramesIn(2));
}

TEST_F(StartUp, OnlyADisplayThatNeverKeptUpIsHeldToSixtyFrames) {
    // A fastest frame of 0.02 seconds is 50 a second, short of 60, and 0.01 is 100. The slower
    // 0.03 set afterwards must not change the verdict, because the best frame seen decides.
    for (const auto& [fastestFrame, target] : {std::pair{0.02f, 60}, {0.01f, 0}}) {
        session.emplace();
        Application::Get().displayFrameTime = fastestFrame;
        session->Wait(0.5f);
        Application::Get().displayFrameTime = 0.03f;
        // Every new layout sets the rate too.
        SecondsUntil([] {
            // Clearing the rate on each frame before the curtain moves ensures that the value
            // checked below was set by the scene change.
            if (CurtainOpen()) Application::Get().targetFrameRate = 0;
            return !CurtainOpen();
        });
        EXPECT_EQ(Application::Get().targetFrameRate, target);
    }
}

TEST_F(StartUp, ASilentCloudIsGivenUpAfterTenSecondsWithAWordOnTheConsole) {
    Session::Options options;
    options.game.clients.cloud = [](Object& root) -> CloudClient& {
        return root.Spawn({.active = false}).Add<FolderCloud>("never-read");
    };
    session.emplace(options);
    session->Step();
    SecondsUntil([] { return !CurtainOpen(); });

    // The ten seconds run from the moment the curtain starts to move, not from the start of the
    // game.
    EXPECT_NEAR(SecondsUntil([] { return consoleController->active; }), 10, 2 * kAFrame);
    EXPECT_THAT(consoleController->Text(),
                HasSubstr("Waiting for cloud. defaultLoaded: True - initialData: False - iCloud: True _ "));
    EXPECT_TRUE(session->Until("MMU", 1));
    EXPECT_FALSE(consoleController->canvas.Active());
}

using Console = ShellFixture;

TEST_F(Console, KeepsTheLastTwentyLinesWrittenWhileItWasOn) {
    Boot();
    consoleController->AddText("lost");
    globalControl->ActivateConsole();
    consoleController->AddText("1");
    EXPECT_EQ(consoleController->Text(), "\n1");

    for (int line = 2; line <= 21; ++line) consoleController->AddText(std::to_string(line));
    EXPECT_THAT(consoleController->Text(), AllOf(testing::StartsWith("2\n3\n"), testing::EndsWith("\n21")));

    consoleController->ShowText("alone");
    EXPECT_EQ(consoleController->Text(), "alone");
    consoleController->AddText("22");
    // The shown text was never added to the lines. The next added line replaces it and brings back
    // 21, but none of the older ones.
    EXPECT_EQ(consoleController->Text(), "\n21\n22");
}

}  // namespace
}  // namespace zomilo
