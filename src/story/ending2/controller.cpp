/*
 * Wires the last story film to the game around it. The constructor binds the event names that the
 * takes in scene.cpp cue, so control passes from panel to panel as each take ends. The marble's
 * overlay starts on the same event as the third panel, and both then run side by side. The end
 * step saves the progress, asks for the menu scene and leaves the music and input flags to a
 * delayed second step.
 */
#include "story/ending2/controller.h"

#include "core/global_control.h"
#include "shell/global_audio.h"
#include "shell/global_input.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"
#include "story/sounds.h"

namespace zomilo::film {
namespace {

// Added before each beat plays, so from -0.9 the first beat sounds at -0.6 and the second at -0.3,
// moving right with the bird.
constexpr float kWingPanStep = 0.3f;
// Seconds from the end step to the menu's music, and from the closing of the curtain to the menu.
constexpr float kMenuMusicDelay = 1.5f;
constexpr float kCurtainPause = 2;

// Keeps its object on the drawing plane, wherever the screen's layout puts that.
class Ending2MarbleScreenController final : public Component {
  public:
    // Keeps a reference, so the plane must outlive this component.
    explicit Ending2MarbleScreenController(const Object& plane) : renderPlane(plane) {}

    void Update() override {
        object().SetPosition(renderPlane.Position());
        object().SetScale(renderPlane.Scale());
    }

  private:
    const Object& renderPlane;
};

Sound Clip(std::string_view name) { return Sound{"story/ending2/" + std::string(name)}; }

}  // namespace

// The panel members are still null while this runs; BuildEnding2 fills them in after construction.
// The names here must match the cues in the takes letter for letter.
Ending2Controller::Ending2Controller() {
    BindStates({
        {"JumpToScene02", {{scene02, "ending2_02"}, {scene01, "out"}}},
        {"JumpToScene03", {{scene03, "ending2_03"}, {marbleScreen, "action"}, {scene02, "out"}}},
    });
    BindSounds({
        {"PlayShine", sounds::shine, 0.1f},
        {"PlayTurn", sounds::turn, 0.6f},
        {"PlayAmbience", Clip("ambience")},
        {"PlayWindow", Clip("window")},
        {"PlayGirlMovement1", Clip("girl-movement1"), 0.5f},
        {"PlayGirlMovement2", Clip("girl-movement2"), 0.7f},
        {"PlayMarblesThrow", Clip("marbles-throw")},
        {"PlayMarbleFly", Clip("marble-fly")},
    });
    // Bound apart from the table because its pan changes with every beat. The clip is built once
    // and kept in the closure.
    Bind("PlayBirdWing", [this, wing = Clip("bird-wing")] { PlayBirdWing(wing); });
    BindMusic({{"PlayMusic", Clip("music")}});
}

// Uses two objects because Update overwrites the outer one's scale every time it runs. The
// conversion from panel width to plane width therefore sits on a child, where it multiplies the
// plane's scale instead of being lost.
Panel& Ending2Controller::AddMarbleScreen(const Object& renderPlane) {
    Object& screen = object().Spawn({.position = kInterfaceCenter});
    screen.Add<Ending2MarbleScreenController>(renderPlane);
    // A panel's width on the plane, as in the play field.
    Object& fitted = screen.Spawn({.scale = Vec2{RenderPlane::kSide / ToWorld({kPanelSide, 0}).x}});
    return AddPanel(fitted, "marbleScreen", Panel::Kind::overlay, order::kFilmPlane);
}

void Ending2Controller::ShowFirstPanel() { scene01->Play("action"); }

void Ending2Controller::PlayBirdWing(const Sound& wing) {
    wingPan += kWingPanStep;
    PlaySound({.clip = wing, .volume = 0.2f, .pitch = {0.9f, 1.1f}, .pan = wingPan});
}

// The level is set before SaveData so that the save includes it.
void Ending2Controller::EndStep() {
    FadeMusic();
    globalControl->storyLevel = 3;
    globalControl->SaveData();
    Invoke(kMenuMusicDelay, &Ending2Controller::End2);
    sceneChangeController->LoadAndChangeScene("MMU", CurtainType::title, kCurtainPause);
}

// Gives the player the controls back and clears the cinematic flag, 1.5 s after the end step
// rather than at once.
void Ending2Controller::End2() {
    globalAudio->PlayMainMenuMusic();
    globalControl->firstPCKMusicPlayed = false;
    globalInput->gameInputActive = true;
    pauseController->inCinematic = false;
}

}  // namespace zomilo::film
