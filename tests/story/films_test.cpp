/*
 * Runs each film in three ways, to its end, skipped and left through the pause menu, and checks
 * that the game takes over properly afterwards. Start records the progress and winnings, and the
 * checks after the film compare against that record. A fight must hand over to the prize machine
 * and pay if it was won, while any other film must carry the story on and have it saved. Two
 * further tests cover a reused audio source and a whole first playthrough.
 */
#include "playtest/films.h"

#include <gmock/gmock.h>

#include "core/global_control.h"
#include "playtest/machine.h"
#include "playtest/temporary_folder.h"
#include "prize/visit.h"
#include "runs/minigames_controller.h"
#include "shell/global_audio.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

using testing::Each;
using testing::StartsWith;

// Seconds into a film: its first frame, before any sound, and well under way.
constexpr float kMoments[] = {0, 0.7f, 5};

bool FilmOver() { return !pauseController->inCinematic; }
bool IsFight(const Screening& screening) { return screening.branch != Screening::only; }

// One-shot sounds that are still ringing out are left aside, as they end by themselves. An empty
// list passes the checks made with Each.
std::vector<std::string> LoopingSounds() {
    std::vector<std::string> names;
    for (const Voice& voice : Audio::Get().Voices()) {
        if (voice.state == Voice::State::playing && voice.loop) names.push_back(voice.sound.Name());
    }
    return names;
}

void ChooseInPauseMenu(Session& session, PauseController::Entry entry) {
    // It does not open during the zoom into a fight.
    for (int tries = 0; tries < 30 && !pauseController->paused; ++tries) session.Press(Button::start);
    // The wait comes before every look at the selection, so that the menu is ready and the last
    // turn has finished. After four turns the search gives up, and the assertions below report it.
    for (int turns = 0; turns < 4 && (session.Wait(0.6f), pauseController->Wheel().selection != entry); ++turns) {
        session.Press(Button::right);
    }
    ASSERT_TRUE(pauseController->paused);
    ASSERT_EQ(pauseController->Wheel().selection, entry);
    session.Press(Button::accept);
}

class Films : public testing::TestWithParam<Screening> {
  protected:
    void Start() {
        // The old game goes before its folder, because emplace destroys the folder that the game
        // was given to save in.
        session.reset();
        folder.emplace();
        session = StartFilm(GetParam(), {.data = folder->Path()});
        // This is a copy, since the live progress changes during the film and is gone once the
        // session is reset.
        before = *globalControl;
        winningsBefore = Winnings();
        // No marble may be there at the start, so that those found after a fight prove that the
        // machine is running again.
        EXPECT_TRUE(FindAllWithTag(Tag::marble).empty());
    }

    void ExpectHandedBack() {
        ASSERT_TRUE(session->WaitFor(FilmOver, 90));
        IsFight(GetParam()) ? ExpectMachineGoesOn() : ExpectStoryGoesOn();
        EXPECT_EQ(session->Errors(), 0);
    }

    void ExpectMachineGoesOn() {
        EXPECT_THAT(LoopingSounds(), Each(StartsWith("prize/")));
        if (GetParam().scene == "Proposal") return;
        EXPECT_TRUE(session->WaitFor([] { return !FindAllWithTag(Tag::marble).empty(); }, 5));
        const bool won = GetParam().branch == Screening::won;
        // The result is compared with the branch: a won fight must start its jackpot within four
        // seconds, and any other must let that time pass without one.
        EXPECT_EQ(session->WaitFor([] { return PCK_controller->managingJackpot; }, 4), won);
        EXPECT_TRUE(session->WaitFor([] { return !PCK_controller->managingJackpot; }));
        // The jackpot was counted when the fight was settled, before the film, and is paid after it.
        EXPECT_EQ(globalControl->jackpots, before.jackpots);
        EXPECT_EQ(Winnings() - winningsBefore, won ? kFightNumber : 0);
        EXPECT_EQ(globalControl->remainingPrizes, 0);
    }

    void ExpectStoryGoesOn() {
        const bool last = GetParam().scene == "Ending2";
        ASSERT_TRUE(last ? session->Until("MMU") : session->WaitFor([] { return minigamesController->playing; }));
        EXPECT_THAT(LoopingSounds(), Each(StartsWith("shell/")));
        EXPECT_EQ(session->Errors(), 0);

        // The first game has to end before the second is built, which a plain assignment would do
        // the other way round. Reading the same folder again proves that the progress was saved
        // and not just held in memory.
        session.reset();
        session = std::make_unique<Session>(Session::Options{.data = folder->Path()});
        ASSERT_TRUE(session->Boot());
        EXPECT_EQ(globalControl->storyLevel, before.storyLevel + 1);
        EXPECT_GE(globalControl->unlockedMinigames.size(), 12u);
        // The film that starts from story level 0 leaves this false, and those from later levels
        // must find it true.
        EXPECT_EQ(globalControl->golden, before.storyLevel > 0);
        if (GetParam().scene == "Ending1") {
            EXPECT_TRUE(globalControl->_666);
        }
    }

    // Declared before the session, the folder is destroyed after it and outlives the game that
    // uses it.
    std::optional<TemporaryFolder> folder;
    std::unique_ptr<Session> session;
    Progress before;
    int winningsBefore = 0;
};

TEST_P(Films, PlayedThroughItHandsBack) {
    Start();
    ExpectHandedBack();
}

TEST_P(Films, SkippedItHandsBackAtOnce) {
    for (const float moment : kMoments) {
        SCOPED_TRACE(moment);
        Start();
        session->Wait(moment);
        ChooseInPauseMenu(*session, PauseController::kSkip);
        EXPECT_TRUE(session->WaitFor(FilmOver, 2.5f));
        // The film is already over here, so this checks that skipping leads to the same state as
        // watching to the end.
        ExpectHandedBack();
    }
}

TEST_P(Films, LeftItLeavesNothingBehind) {
    for (const float moment : kMoments) {
        SCOPED_TRACE(moment);
        Start();
        session->Wait(moment);
        ChooseInPauseMenu(*session, PauseController::kExit);
        ASSERT_TRUE(session->Until("MMU"));
        // Ten more seconds give anything the film had scheduled time to show up as a sound, an
        // error or a change of scene.
        session->Wait(10);
        EXPECT_EQ(sceneChangeController->currentScene, "MMU");
        EXPECT_THAT(LoopingSounds(), Each(StartsWith("shell/")));
        EXPECT_EQ(globalControl->storyLevel, before.storyLevel);
        EXPECT_EQ(session->Errors(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(All, Films, testing::ValuesIn(AllScreenings()), [](const auto& film) {
    std::string name = film.param.Name();
    // GoogleTest allows just letters, digits and underscores in the names of parameterised tests.
    std::ranges::replace(name, '-', '_');
    return name;
});

// The audio service's source that plays this clip now, if any.
AudioSource* Playing(std::string_view clip) {
    for (const std::unique_ptr<Component>& component : globalAudio->object().Components()) {
        auto* source = dynamic_cast<AudioSource*>(component.get());
        if (source && source->IsPlaying() && source->Clip().Name() == clip) return source;
    }
    return nullptr;
}

TEST(Racecars, ItsEndStopsItsEnginesAndNotASoundThatHasTakenOverTheirSource) {
    const std::unique_ptr<Session> session = StartFilm({"Racecars", Screening::won});
    ASSERT_TRUE(
        session->WaitFor([] { return Playing("story/racecars/engine1") && Playing("story/racecars/engine2"); }));
    AudioSource& engine = *Playing("story/racecars/engine2");

    // The pool hands a source that has stopped to the next sound, and this one is meant to go on.
    AudioSource& taken = *Playing("story/racecars/engine1");
    taken.Stop();
    const Sound loop{"shell/music/menu-loop"};
    // The pool picks the source, so the loop is played until it lands on the one that engine1 has
    // freed, at most 64 times. The assertion below catches the case where it never does.
    for (int tries = 0; tries < 64 && &globalAudio->Play(loop, 0.7f) != &taken;) ++tries;
    ASSERT_EQ(taken.Clip(), loop);
    taken.loop = true;
    // Volume and pitch are noted after the takeover, so a film that fades or resets its former
    // source at its end is found out.
    const float volume = taken.Volume();
    const float pitch = taken.pitch;

    ChooseInPauseMenu(*session, PauseController::kSkip);
    ASSERT_TRUE(session->WaitFor(FilmOver, 2.5f));
    // The second engine's source may also have been handed on by now, so it fails just if it is
    // still playing the engine.
    EXPECT_FALSE(engine.IsPlaying() && engine.Clip().Name() == "story/racecars/engine2");
    EXPECT_TRUE(taken.IsPlaying());
    EXPECT_EQ(taken.Clip(), loop);
    EXPECT_TRUE(taken.loop);
    EXPECT_FLOAT_EQ(taken.Volume(), volume);
    EXPECT_FLOAT_EQ(taken.pitch, pitch);
    EXPECT_EQ(session->Errors(), 0);
}

TEST(Story, AFreshProfileGoesFromTheTutorialThroughTheIntroAndABatchBackToTheMachine) {
    Session session;
    ASSERT_TRUE(session.Boot());
    session.Press(Button::accept);
    std::vector<std::string> scenes{"MMU"};
    for (int second = 0; second < 400 && std::ranges::count(scenes, "PCK") < 2; ++second) {
        session.PlayRandomly(1);
        // The scene is looked at once a second and noted when it differs from the last. The 13
        // names are therefore the menu, the machine, the intro, nine more and the machine again.
        if (scenes.back() != sceneChangeController->currentScene) scenes.push_back(sceneChangeController->currentScene);
    }
    ASSERT_EQ(scenes.size(), 13u) << testing::PrintToString(scenes);
    EXPECT_THAT(std::vector(scenes.begin(), scenes.begin() + 3), testing::ElementsAre("MMU", "PCK", "Intro"));
    EXPECT_EQ(scenes.back(), "PCK");
    EXPECT_EQ(globalControl->storyLevel, 1);
    EXPECT_EQ(session.Errors(), 0);
}

}  // namespace
}  // namespace zomilo
