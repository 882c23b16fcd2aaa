#pragma once

#include <memory>
#include <string>

#include "engine/runtime.h"

namespace zomilo {

// A fight film plays while the machine's scene is still there, so it keeps clear of it: it is staged around this point,
// with a camera of the usual size and a render plane of its own, whose order is above 0.
inline constexpr Vec2 kFightFilmCenter{0, 40};

// The three numbers that hang over a fight film, on the object "CinematicNumbers" at kFightFilmCenter. The trigger
// "show" of its animator brings them in with the middle one covered, and "finalNumber" takes them to the
// middle of the picture and uncovers it.
class PCK_CinematicNumbersController final : public Component {
  public:
    // In front of whatever a film draws below it.
    static constexpr int kOrder = 100000;
    // Seconds from "finalNumber" until the middle number is uncovered, and until the display has gone.
    static constexpr float kRevealSeconds = 0.5f;
    static constexpr float kFinalSeconds = 1.7f;

    PCK_CinematicNumbersController();

    // Takes the slots' result.
    void ChangeNumbers();
    void PlayResultSound();

    void Awake() override;

  private:
    Animator::State Show();
    Animator::State FinalNumber();

    Object& plate_;
    SpriteRenderer& numberLeft;
    SpriteRenderer& numberMiddle;
    SpriteRenderer& numberRight;
    Object& cover_;
};

inline Ref<PCK_CinematicNumbersController> PCK_cinematicNumbersController;

// The white over the machine. Its animator has the triggers "action", "actionFast" and "fadeOut".
class PCK_FadeController final : public Component {
  public:
    PCK_FadeController();

    Animator& animator;

    void PlayTransition();
};

// The machine's way into the films: the story's, which replace it, and the fights, which play over it.
class PCK_CinematicsController final : public Component {
  public:
    PCK_CinematicsController(PCK_FadeController& fade, Animator& numbers);

    void Intro() { LoadStory("Intro"); }
    void Ending1() { LoadStory("Ending1"); }
    void Ending2() { LoadStory("Ending2"); }
    void Fade() { fadeToWhite.animator.SetTrigger("action"); }
    void ActivateScene();

    // The film is held until ActivateLoadedScene.
    void ChooseAndLoadCinematic();
    void ActivateCinematicNumbers();
    std::shared_ptr<SceneLoad> ActivateLoadedScene();
    void FadeFast() { fadeToWhite.animator.SetTrigger("actionFast"); }
    void CallPauseMarbles();
    void PlayTransition() { fadeToWhite.PlayTransition(); }
    // A fight film calls it once, at its end. The machine then fades in from white.
    void EndCinematic();
    void EndCinematic2();

    void Awake() override;

  private:
    void LoadStory(const std::string& scene);

    PCK_FadeController& fadeToWhite;
    Animator& cinematicNumbers;
    std::shared_ptr<SceneLoad> async;
};

inline Ref<PCK_CinematicsController> PCK_cinematicsController;

}  // namespace zomilo
